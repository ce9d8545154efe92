#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/types/type.h"

/// The small interfaces that services, configuration assets, popups and quests share. Every interface is inherited
/// virtually, so that a base class can implement it on behalf of a subclass whose own interface extends it.
namespace Vekora {

class IVekInitializable {
public:
    virtual ~IVekInitializable() = default;
    virtual bool IsAutoInitialized() const = 0;
    virtual void SetIsAutoInitialized(bool value) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

template <class T>
class IVekInitializableOf {
public:
    virtual ~IVekInitializableOf() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(T value) = 0;
};

class IVekNamable {
public:
    virtual ~IVekNamable() = default;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string value) = 0;
};

/// The collaborators of a service, in the order that its `Construct` documents.
using Dependencies = std::vector<Engine::Ref<Engine::Object>>;

/// The collaborator at `index` as a `T`. An absent one stays absent; one of another type is an error, and so is an
/// index beyond the list.
template <class T>
Engine::Ref<T> DependencyAt(const Dependencies& deps, std::size_t index) {
    const Engine::Ref<Engine::Object>& given = deps.at(index);
    const Engine::Ref<T> wanted = given.As<T>();
    if (wanted || !given) return wanted;
    throw std::invalid_argument("Cannot cast " + given->GetType().FullName() + " to " + Engine::DottedName(typeid(T)));
}

/// The entry point of injection.
class IVekConstructible {
public:
    virtual ~IVekConstructible() = default;
    virtual void Construct(const Dependencies& deps) = 0;
};

class IVekVisible {
public:
    virtual ~IVekVisible() = default;
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool value) = 0;
};

class IVekVisibility : public virtual IVekVisible {
public:
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

class IVekDestroyable {
public:
    virtual ~IVekDestroyable() = default;
    virtual bool IsDestroyable() const = 0;
    virtual void SetIsDestroyable(bool value) = 0;
};

class IVekPurchasable {
public:
    virtual ~IVekPurchasable() = default;
    virtual bool IsPurchasable() const = 0;
    virtual void SetIsPurchasable(bool value) = 0;
};

class IVekUnlockable {
public:
    virtual ~IVekUnlockable() = default;
    virtual bool IsUnlocked() const = 0;
    virtual void SetIsUnlocked(bool value) = 0;
};

namespace IO {

/// The folder that an object's resources or files are under; empty when it has none.
class IVekRootPath {
public:
    virtual ~IVekRootPath() = default;
    virtual std::string RootPath() const = 0;
    virtual void SetRootPath(std::string value) = 0;
};

}  // namespace IO

namespace Identification {

template <class T>
class IVekIdentifiable {
public:
    virtual ~IVekIdentifiable() = default;
    virtual T Id() const = 0;
    virtual void SetId(T value) = 0;
};

using Guid = std::array<std::uint8_t, 16>;

class IVekGuidIdentifiable : public virtual IVekIdentifiable<Guid> {};
class IVekIntIdentifiable : public virtual IVekIdentifiable<std::int32_t> {};
class IVekLongIdentifiable : public virtual IVekIdentifiable<std::int64_t> {};
class IVekStringIdentifiable : public virtual IVekIdentifiable<std::string> {};

}  // namespace Identification
}  // namespace Vekora
