/*
 * Gives libFuzzer a mutator that changes one value of a JSON document and leaves the rest of its
 * structure intact. The entry point at the end parses the input, a Mutator rebuilds it around one
 * replaced value, and the text is written back over the input. Replacements come from a vocabulary
 * shared by all mutators, so LearnVocabulary must run first, while an application is up: types
 * cannot be drawn from empty lists.
 */
#include "support/json_mutator.h"

#include <cstring>
#include <map>
#include <random>

#include "engine/assets/resources.h"
#include "engine/json/json.h"
#include "engine/types/type_registry.h"
#include "engine/world/behaviour.h"
#include "support/fuzzing.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Fuzzing {
namespace {

using Engine::Json;
using Words = std::vector<std::string>;

struct Field {
    std::string name;
    // A 1 asks for a single fraction and a 3 for a list of three; for 0 a value of any kind is
    // tried.
    int numberCount;  ///< 0 for what is not made of fractions.
};

// The texts start with some fixed entries, while components, assets and fields stay empty until
// LearnVocabulary fills them.
struct Vocabulary {
    Words components, assets, texts{"", "#", "#..", "..", "/", "{0}", "{1:N99}", "<color=#", "null", "{}"};
    std::map<std::string, std::vector<Field>> fieldsOfType;
} vocabulary;

// Holds a reference to the document and pointers to its nodes, so the document must outlive the
// mutator and stay unchanged. The result is a separate copy.
class Mutator {
public:
    Mutator(const Json& document, unsigned seed) : document(document), random(seed) { Collect(document); }

    // Every node has the same chance of being picked, whether it is a leaf, a container or the
    // root.
    Json Mutated() {
        chosen = Pick(nodes);
        return Rebuilt(document);
    }

private:
    // The count must not be 0, for which a remainder is undefined. Pick therefore needs a list
    // that is not empty.
    std::size_t Below(std::size_t count) { return random() % count; }
    template <class List>
    List::value_type Pick(const List& list) {
        return list[Below(list.size())];
    }

    void Collect(const Json& node) {
        nodes.push_back(&node);
        if (node.IsArray()) {
            for (const Json& item : node.AsArray()) Collect(item);
        } else if (node.IsObject()) {
            for (const auto& [key, value] : node.AsObject()) {
                // An object named "Door" adds the reference "#Door", so that changed texts can
                // point at something the document really holds.
                if (key == "name" && value.IsText()) references.push_back('#' + value.AsText());
                Collect(value);
            }
        }
    }

    Json Rebuilt(const Json& node) {
        // Compares addresses, not values: of several equal nodes only the picked one changes.
        if (&node == chosen) return Changed(node);
        if (node.IsArray()) {
            Json::Array items;
            for (const Json& item : node.AsArray()) items.push_back(Rebuilt(item));
            return items;
        }
        if (node.IsObject()) {
            Json::Members members;
            for (const auto& [key, value] : node.AsObject()) members.emplace_back(key, Rebuilt(value));
            return members;
        }
        return node;
    }

    // One time in ten the value is replaced by one of any kind. Otherwise it mostly keeps its
    // kind, so that it gets past the first type checks of a reader.
    Json Changed(const Json& node) {
        if (Below(10) == 0) return AnyValue();
        if (node.IsArray()) return ChangedList(node.AsArray());
        if (node.IsObject()) return ChangedObject(node);
        if (node.IsText()) return ChangedText(node.AsText());
        if (node.IsBool()) return !node.AsBool();
        // An integer stays one two times in three. Null reaches this line too and becomes a
        // number.
        return node.IsInteger() && Below(3) != 0 ? Integer() : Fraction();
    }

    Json ChangedList(Json::Array items) {
        if (items.empty()) return Json::Array{AnyValue()};
        const Json item = Pick(items);
        // If the picked item has a type, a new component is added three times in four. The
        // remaining cases are split evenly between doubling the picked item and removing one that
        // is drawn anew.
        if (item.IsObject() && item.Find("type") && Below(4) != 0) {
            items.push_back(Described(vocabulary.components));
        } else if (Below(2) == 0) {
            items.push_back(item);
        } else {
            items.erase(items.begin() + Below(items.size()));
        }
        return items;
    }

    Json ChangedObject(Json object) {
        Json::Members members = object.AsObject();
        if (!members.empty() && Below(4) == 0) {
            members.erase(members.begin() + Below(members.size()));
            return members;
        }
        // A typed object gets one of its type's stored fields, with a value of the shape that the
        // field expects. If no fields are known for the type, the object stays as it is.
        if (const Json* type = object.Find("type"); type && type->IsText()) {
            const std::vector<Field>& fields = vocabulary.fieldsOfType[type->AsText()];
            if (fields.empty()) return object;
            const auto [name, count] = Pick(fields);
            return object.Set(name, count == 0 ? AnyValue() : count == 1 ? Fraction() : Numbers(count));
        }
        // An object with a name but no type is treated as a scene object: half the time its
        // placement changes, otherwise it gets components if it has none, and an active flag that
        // is true three times in four.
        if (object.Find("name")) {
            if (Below(2) == 0) return object.Set(Pick(std::array{"position", "rotation", "scale"}), Numbers(3));
            if (!object.Find("components")) object.Set("components", Json::Array{Described(vocabulary.components)});
            return object.Set("active", Below(4) != 0);
        }
        return members.empty() ? object : object.Set(Pick(members).first, AnyValue());
    }

    Json ChangedText(std::string text) {
        // Three times in four a reference is exchanged for another, which relinks objects instead
        // of just breaking the link. Otherwise it is handled like plain text.
        if (text.starts_with('#') && Below(4) != 0) return Pick(references);
        // A stored setting may hold a whole record.
        if (Json record; text.starts_with('{') && Accepts([&] { record = Json::Parse(text); })) {
            return Mutator(record, random()).Mutated().Dump();
        }
        if (Below(2) == 0) return Pick(vocabulary.texts);
        const std::size_t size = text.size();
        // LLVMFuzzerMutate works in place and needs room to grow. A text of 5 bytes is widened to
        // 21, which is also the limit passed on, and is then cut to the size returned.
        text.resize(size + 16);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        return text;
    }

    // Half the time the description holds only its type. Otherwise ChangedObject works on it,
    // which may set a field but may also remove the type again.
    Json Described(const Words& types) {
        const Json bare = Json().Set("type", Pick(types));
        return Below(2) == 0 ? bare : ChangedObject(bare);
    }

    Json Integer() {
        // Small counts, the limits of 32-bit integers and, last, a number that does not fit into
        // 32 bits.
        return Pick(std::array<std::int64_t, 12>{0, 1, -1, 2, 3, 32, 1000, 65536, 2147483646, 2147483647, -2147483648,
                                                 std::int64_t{1} << 40});
    }
    // 1e-40 is too small for a normal float, and 3e38 is so near the largest that doubling it
    // gives infinity.
    Json Fraction() { return Pick(std::array{0.f, 1.f, -1.f, 0.5f, 1e-4f, 1e-40f, 1e3f, 1e9f, 1e20f, 3e38f, -3e38f}); }
    Json Numbers(std::size_t count) {
        Json::Array numbers;
        while (numbers.size() < count) numbers.push_back(Fraction());
        return numbers;
    }

    // Integers take three of the twelve cases and fractions two. Cases 9 and 10 can lead back
    // here, but the others end at once, which keeps nesting shallow.
    Json AnyValue() {
        switch (Below(12)) {
            case 0: return Below(4) == 0 ? Json() : Json(Below(2) == 0);
            case 1:
            case 2:
            case 3: return Integer();
            case 4:
            case 5: return Fraction();
            case 6: return Numbers(2 + Below(3));
            case 7: return Pick(references);
            case 8: return Pick(vocabulary.texts);
            case 9: return Described(vocabulary.assets);
            // One value is made and then repeated 0 to 2 times, so the items of such a list are
            // equal.
            case 10: return Json::Array(Below(3), AnyValue());
            // Copies a part of the document, possibly all of it. The text can grow well past its
            // old size, which the entry point checks.
            default: return *Pick(nodes);
        }
    }

    const Json& document;
    std::minstd_rand random;
    std::vector<const Json*> nodes;
    Words references{"#", "#.."};
    const Json* chosen = nullptr;
};

void Learn(const Engine::Type& type) {
    for (const Engine::EnumValue& value : type.Values()) vocabulary.texts.push_back(value.name);
    if (!type.IsClass() || type.IsAbstract()) return;
    if (type.DerivesFrom(Engine::TypeFor<Engine::Component>())) vocabulary.components.push_back(type.FullName());
    if (type.DerivesFrom(Engine::TypeFor<Engine::DataAsset>())) vocabulary.assets.push_back(type.FullName());
    std::vector<Field>& fields = vocabulary.fieldsOfType[type.FullName()];
    // Walks up the base classes, so that inherited stored fields can be set too.
    for (const Engine::Type* level = &type; level; level = level->Base()) {
        for (const auto& member : level->Members()) {
            if (member->Has(Engine::Mark::Stored)) fields.push_back({member->name, member->NumberCount()});
        }
    }
    // The fields are filed under the short name as well, so ChangedObject finds them by either.
    // Adding to a std::map leaves the reference to the first entry valid.
    vocabulary.fieldsOfType[std::string(type.Name())] = fields;
}

}  // namespace

void LearnVocabulary() {
    for (const Engine::Module& module : Engine::TypeRegistry::Current().Modules()) {
        for (const Engine::Type* type : module.Types()) Learn(*type);
    }
    for (const std::string& path : Engine::Resources::List("")) vocabulary.texts.push_back(path);
}

}  // namespace Fuzzing

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::string text;
    const auto changeOneValue = [&] {
        const Engine::Json document = Engine::Json::Parse({reinterpret_cast<const char*>(data), size});
        text = Fuzzing::Mutator(document, seed).Mutated().Dump();
    };
    // One seed in eight gets libFuzzer's own byte changes, as does input that is not JSON or whose
    // new text would not fit, so malformed text is tried too. The order matters: the text is
    // filled by the middle test and measured by the last.
    if (seed % 8 == 0 || !Fuzzing::Accepts(changeOneValue) || text.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
