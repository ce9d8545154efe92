/*
 * Finds the published version of an application by fetching a store page or a JSON answer and
 * parsing it. `Get` picks the fallback or the platform's `HandleOnGet`, which builds the URL and
 * passes `LookUp` a reader for that store. The members that return tasks are plain functions, and
 * the coroutines behind them are free or static and take their arguments by value, so no task
 * depends on `this`. An unsuccessful or empty page, or one without a version, ends at the
 * fallback, but an exception from a reader does not.
 */
#include "web/store/vek_store_lookups.h"

#include <fmt/format.h>

#include "engine/application/app.h"
#include "engine/json/serializer.h"
#include "engine/net/http.h"
#include "engine/net/reachability.h"
#include "engine/text/pattern.h"
#include "web/service_address.h"

namespace Vekora::Web {
namespace {

std::string UrlFor(std::string_view urlFormat, const ServiceAddress& service, std::string_view applicationIdentifier) {
    // The arguments are numbered, so each format may place them in its own order. Encoding keeps
    // characters such as `&` in the identifier from altering the query.
    return fmt::format(fmt::runtime(urlFormat), Engine::Http::PercentEncode(applicationIdentifier), service.Resolve());
}

VekStoreAppVersionResponse Respond(const std::string& applicationIdentifier, std::optional<VersionNumber> version) {
    VekStoreAppVersionResponse response;
    response.SetApplicationIdentifier(applicationIdentifier);
    response.SetVersion(version);
    return response;
}

VersionLookup RespondInstalled(std::string applicationIdentifier) {
    co_return Respond(applicationIdentifier, std::nullopt);
}

}  // namespace

VersionLookup Ask(std::shared_ptr<IVekStoreAppVersionApi> api, std::string applicationIdentifier) {
    // `api` is a parameter of the coroutine, so its frame owns a share until the inner lookup has
    // finished.
    co_return co_await api->Get(std::move(applicationIdentifier));
}

VersionLookup VekFakeStoreAppVersionApi::Get() { return Get(Engine::App::Identifier()); }

VersionLookup VekFakeStoreAppVersionApi::Get(std::string applicationIdentifier) {
    return RespondInstalled(std::move(applicationIdentifier));
}

VersionLookup VekStoreAppVersionApiBase::Get() { return Get(Engine::App::Identifier()); }

VersionLookup VekStoreAppVersionApiBase::Get(std::string applicationIdentifier) {
    // Reachability is tested once, at the call. A network lost after that shows up in `LookUp` as
    // a failed page.
    if (!Engine::Network::IsReachable()) return Ask(FakeApi(), std::move(applicationIdentifier));
    return HandleOnGet(std::move(applicationIdentifier));
}

VersionLookup VekStoreAppVersionApiBase::LookUp(std::shared_ptr<IVekStoreAppVersionApi> fakeApi,
                                                std::string applicationIdentifier, std::string url, PageReader read) {
    const Engine::Http::Response page = co_await Engine::Http::Get(std::move(url), TimeoutSeconds);
    if (page.IsSuccess() && !page.text.empty()) {
        if (const auto version = read(page.text)) co_return Respond(applicationIdentifier, version);
    }
    co_return co_await fakeApi->Get(applicationIdentifier);
}

std::optional<VersionNumber> VekAndroidStoreAppVersionApi::ReadVersion(std::string_view page) {
    // Compiled on the first call and kept for later ones.
    static const Engine::Pattern compiled(fmt::format("(?m){}", pattern));
    const std::optional<Engine::Match> match = compiled.Search(page);
    if (!match) return std::nullopt;
    constexpr std::size_t wrapping = 3;  // Two brackets and a quote on either side.
    // For `[["1.2.3"]]`, 11 characters long, this takes 11 - 6 = 5 characters from index 3:
    // `1.2.3`. The pattern asks for three or four numbers, so `[["1.2"]]` is no match.
    return VersionNumber::Parse(match->text.substr(wrapping, match->text.size() - 2 * wrapping));
}

VersionLookup VekAndroidStoreAppVersionApi::HandleOnGet(std::string applicationIdentifier) {
    // The identifier is copied, not moved, because `UrlFor` reads it in the same argument list and
    // the order of evaluation is unspecified.
    return LookUp(FakeApi(), applicationIdentifier, UrlFor(urlFormat, AndroidStore, applicationIdentifier),
                  &ReadVersion);
}

void VekIosStoreAppVersionResponseResult::Describe(Engine::TypeOf<VekIosStoreAppVersionResponseResult>& type) {
    type.Field("version", &VekIosStoreAppVersionResponseResult::Version, Engine::Mark::Public);
}

void VekIosStoreAppVersionResponse::Describe(Engine::TypeOf<VekIosStoreAppVersionResponse>& type) {
    type.Field("resultCount", &VekIosStoreAppVersionResponse::ResultCount, Engine::Mark::Public)
        .Field("results", &VekIosStoreAppVersionResponse::Results, Engine::Mark::Public);
}

std::optional<VersionNumber> VekIosStoreAppVersionApi::ReadVersion(std::string_view answer) {
    VekIosStoreAppVersionResponse response;
    Engine::JsonSerializer::Populate(answer, response);
    if (response.ResultCount <= 0) return std::nullopt;
    // Without this check `front()` would be undefined on an empty list. The exception skips the
    // fallback, unlike a count of 0.
    if (response.Results.empty()) throw Engine::JsonError("the store counts results, but lists none");
    return VersionNumber::Parse(response.Results.front().Version);
}

VersionLookup VekIosStoreAppVersionApi::HandleOnGet(std::string applicationIdentifier) {
    return LookUp(FakeApi(), applicationIdentifier, UrlFor(urlFormat, IosStore, applicationIdentifier), &ReadVersion);
}

}  // namespace Vekora::Web
