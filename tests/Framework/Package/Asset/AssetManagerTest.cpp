/*
 * Exercises the asset service from the outside: loaders built by the fixture register their
 * providers, queries by type, id, loader or provider read the result, and unloading takes entries
 * away again. Entries leave by three routes: a provider unloaded for a named loader, a loader
 * unloaded directly, or a loader's object destroyed and a frame stepped. The tests share the
 * service behind QVR::Asset() and compare whole lists, so each needs to begin with nothing
 * registered. Order matters throughout, because lookups and lists follow registration order.
 */
#include "Framework/Package/Asset/AssetManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"

#include "Framework/Package/Core/QVR.h"
#include "tests/Framework/Package/Asset/AssetFixture.h"

namespace {

using Halvex::Framework::Asset::AssetLoader;
using Halvex::Framework::Asset::AssetManager;
using Halvex::Framework::Core::QVR;
using Strings = std::vector<std::string>;

class AssetManagerTest : public Testing::AssetFixture {
 protected:
  AssetManager& service() { return QVR::Asset(); }
};

// Both providers hold tenant 7, so the answer shows which one was asked first. Loader B wakes
// first, which puts Second ahead of First despite the names.
TEST_F(AssetManagerTest, ProvidersAreSearchedInRegistrationOrder) {
  const SpritePtr early = MakeSprite("early");
  const SpritePtr late = MakeSprite("late");
  const SpritePtr onlyLate = MakeSprite("only_late");
  const Provider first = MakeProvider("First", {{early, "tenant", "7"}});
  const Provider second = MakeProvider("Second", {{late, "tenant", "7"}, {onlyLate, "tenant", "8"}});
  // Registered in the opposite order of their names.
  MakeLoader("B", {second});
  MakeLoader("A", {first});

  EXPECT_EQ(service().GetSprite("tenant", "7"), late);
  EXPECT_EQ(service().GetSprite("tenant", "7", first.get()), early) << "a given provider is the only one asked";
  // Tenant 8 exists in Second, but naming a provider rules out falling back to the others.
  EXPECT_EQ(service().GetSprite("tenant", "8", first.get()), nullptr);
  EXPECT_EQ(service().GetSprite("tenant", "8"), onlyLate);
  EXPECT_EQ(service().GetProvidersID(), (Strings{"Second", "First"}));
  EXPECT_EQ(service().GetLoaderIDFromAssetType("tenant"), "B");
  EXPECT_EQ(service().GetProviderIDFromAssetType("tenant", std::string("7")), "Second");

  // Unload takes the id of the loader that gives the provider up. With Second gone, tenant 7 falls
  // through to First, while tenant 8 has no holder left.
  second->Unload("B");
  EXPECT_EQ(service().GetSprite("tenant", "7"), early);
  EXPECT_EQ(service().GetSprite("tenant", "8"), nullptr);
}

// A provider's type list is cached when it is built, and a lookup passes over a provider whose
// cached list lacks the type. The room sprite pushed straight into assetList therefore stays
// hidden, even though it is there before the loader registers the provider.
TEST_F(AssetManagerTest, OnlyTheCachedTypesOfAProviderCount) {
  const SpritePtr sprite = MakeSprite("staff_2");
  const Provider provider = MakeProvider("Staff", {{sprite, "staff", "2"}});
  provider->assetList.push_back({MakeSprite("room_2"), "room", "2"});  // edited without re-caching
  MakeLoader("Main", {provider});
  EXPECT_EQ(service().GetSprite("staff", "2"), sprite);
  EXPECT_EQ(service().GetSprite("room", "2"), nullptr);
  // Caching again is enough to expose the new type; the provider need not be registered a second
  // time.
  provider->CacheAssetType();
  EXPECT_EQ(provider->GetIncludedAssetTypes(), (Strings{"staff", "room"}));
  EXPECT_NE(service().GetSprite("room", "2"), nullptr);
}

TEST_F(AssetManagerTest, QueriesAnswerByLoaderAndProviderAndSoftlyForUnknownIds) {
  const Provider tenants = MakeProvider("Tenants", {{MakeSprite("t1"), "tenant", "1"}, {MakeSprite("p1"), "photo", "1"}});
  // Ranks repeats the type tenant, which gives the merged lists a duplicate to drop and the source
  // queries two candidates.
  const Provider ranks = MakeProvider("Ranks", {{MakeSprite("r1"), "rank", "1"}, {MakeSprite("t9"), "tenant", "9"}});
  const Provider icons = MakeProvider("Icons", {{MakeSprite("i1"), "icon", "gem"}});
  MakeLoader("Game", {tenants, ranks});
  MakeLoader("Shop", {icons});

  EXPECT_EQ(service().GetLoadersID(), (Strings{"Game", "Shop"}));
  EXPECT_EQ(service().GetProvider("Ranks"), ranks);
  EXPECT_EQ(service().GetProvider("Missing"), nullptr);

  // No loader id means no filter, whereas an unknown id gives an empty list and not the full one.
  struct ProviderIdsCase {
    std::optional<std::string> loader;
    Strings ids;
  };
  for (const ProviderIdsCase& c : std::vector<ProviderIdsCase>{
           {std::nullopt, {"Tenants", "Ranks", "Icons"}}, {"Game", {"Tenants", "Ranks"}}, {"Shop", {"Icons"}}, {"Nope", {}}}) {
    SCOPED_TRACE(c.loader.value_or("<all>"));
    EXPECT_EQ(service().GetProvidersID(c.loader), c.ids);
  }

  // Either filter may be absent. When both are given, the provider must belong to that loader, or
  // the answer is empty.
  struct TypesCase {
    std::optional<std::string> loader;
    std::optional<std::string> provider;
    Strings types;
  };
  // For Game without a provider, Tenants gives tenant and photo, then Ranks gives rank and tenant.
  // The second tenant is dropped, leaving tenant, photo, rank in order of first appearance.
  const std::vector<TypesCase> typeCases = {
      {"Game", "Ranks", {"rank", "tenant"}},
      {"Shop", "Ranks", {}},  // the loader does not list that provider
      {"Nope", "Ranks", {}},
      {"Game", std::nullopt, {"tenant", "photo", "rank"}},
      {"Nope", std::nullopt, {}},
      {std::nullopt, "Icons", {"icon"}},
      {std::nullopt, "Nope", {}},
      {std::nullopt, std::nullopt, {"tenant", "photo", "rank", "icon"}},
  };
  for (const TypesCase& c : typeCases) {
    SCOPED_TRACE(c.loader.value_or("<none>") + " / " + c.provider.value_or("<none>"));
    EXPECT_EQ(service().GetRegisteredAssetTypes(c.loader, c.provider), c.types);
  }

  // The value only decides whether there is an answer, not which provider is named. Tenant 9 lies
  // in Ranks, yet the answer is Tenants, the first to list the type. Tenant 5 is found nowhere, so
  // both queries return the text nil.
  struct SourceCase {
    std::string type;
    std::optional<std::string> value;
    std::string loader;
    std::string provider;
  };
  // With a value, the first loader or provider that lists the type answers once any provider
  // finds the sprite.
  const std::vector<SourceCase> sourceCases = {
      {"tenant", std::nullopt, "Game", "Tenants"}, {"tenant", "9", "Game", "Tenants"}, {"tenant", "5", "nil", "nil"},
      {"icon", "gem", "Shop", "Icons"},            {"icon", std::nullopt, "Shop", "Icons"}, {"wall", std::nullopt, "nil", "nil"},
  };
  for (const SourceCase& c : sourceCases) {
    SCOPED_TRACE(c.type + " " + c.value.value_or("<no value>"));
    EXPECT_EQ(service().GetLoaderIDFromAssetType(c.type, c.value), c.loader);
    EXPECT_EQ(service().GetProviderIDFromAssetType(c.type, c.value), c.provider);
  }

  // The merge keeps the first list as it stands and appends only unseen entries: b and a are
  // skipped, c and d are added.
  EXPECT_EQ(AssetManager::ExtractProviderAssetType({"a", "b"}, {"b", "c", "a", "d"}), (Strings{"a", "b", "c", "d"}));
}

// The loader's entry goes with its first provider, not with its last. Afterwards Main is unknown
// as a filter, but Second remains registered and still answers lookups that name no loader.
TEST_F(AssetManagerTest, UnloadingTheFirstProviderOfALoaderDropsTheLoaderWhileTheSecondStillServes) {
  const SpritePtr kept = MakeSprite("kept");
  const Provider first = MakeProvider("First", {{MakeSprite("gone"), "a", "1"}});
  const Provider second = MakeProvider("Second", {{kept, "b", "1"}});
  MakeLoader("Main", {first, second});
  first->Unload("Main");
  EXPECT_EQ(service().GetLoadersID(), Strings{});
  EXPECT_EQ(service().GetProvidersID(std::string("Main")), Strings{});
  EXPECT_EQ(service().GetProvidersID(), Strings{"Second"});
  EXPECT_EQ(service().GetSprite("b", "1"), kept);
  EXPECT_EQ(service().GetSprite("a", "1"), nullptr);
  // The loader's id still works for releasing Second, although the loader itself is no longer
  // listed.
  second->Unload("Main");
  EXPECT_EQ(service().GetSprite("b", "1"), nullptr);
  EXPECT_EQ(service().GetRegisteredAssetTypes(), Strings{});
}

TEST_F(AssetManagerTest, TheSameLoaderLiveInTwoScenesKeepsItsEntriesUntilTheLastCopyGoes) {
  // During a scene load the new scene's loader wakes before the old one is destroyed; either
  // copy may go first.
  for (const bool oldGoesFirst : {true, false}) {
    SCOPED_TRACE(oldGoesFirst ? "old copy destroyed first" : "new copy destroyed first");
    const SpritePtr sprite = MakeSprite("room");
    const Provider rooms = MakeProvider("Rooms", {{sprite, "room", "1"}});
    const Provider staff = MakeProvider("Staff", {{MakeSprite("staff"), "staff", "1"}});
    int events = 0;
    // The callback refers to the local count, and the subscription is declared after it, so the
    // subscription is destroyed first.
    const Engine::Subscription counter = service().OnProviderAdded().Add([&events](const Strings&) { ++events; });
    // Both copies list the very same provider objects. The first raises one event for each of the
    // two providers, and the second raises none.
    AssetLoader& oldCopy = MakeLoader("Main", {rooms, staff});
    AssetLoader& newCopy = MakeLoader("Main", {rooms, staff});
    EXPECT_EQ(events, 2) << "the second copy adds nothing";
    EXPECT_EQ(service().GetProvidersID(std::string("Main")), (Strings{"Rooms", "Staff"}));

    Engine::Object::Destroy((oldGoesFirst ? oldCopy : newCopy).gameObject());
    // The destruction takes effect within this frame. Nothing may change for queries yet, because
    // the other copy still holds both providers.
    StepFrame();
    EXPECT_EQ(service().GetSprite("room", "1"), sprite);
    EXPECT_EQ(service().GetLoadersID(), Strings{"Main"});
    EXPECT_EQ(service().GetProvidersID(std::string("Main")), (Strings{"Rooms", "Staff"}));

    Engine::Object::Destroy((oldGoesFirst ? newCopy : oldCopy).gameObject());
    StepFrame();
    // The next pass registers the same ids again, so everything must be gone here or its event
    // count and lists would be wrong.
    EXPECT_EQ(service().GetSprite("room", "1"), nullptr);
    EXPECT_EQ(service().GetLoadersID(), Strings{});
    EXPECT_EQ(service().GetProvidersID(), Strings{});
    EXPECT_EQ(service().GetRegisteredAssetTypes(), Strings{});
  }
}

// Providers are told apart by id, not by object. The second object named Shared is never served:
// its sprite stays hidden and its type extra does not join the list.
TEST_F(AssetManagerTest, AnotherProviderWithARegisteredIdIsIgnoredUntilTheFirstLeaves) {
  const SpritePtr original = MakeSprite("original");
  const Provider first = MakeProvider("Shared", {{original, "icon", "1"}});
  const Provider impostor = MakeProvider("Shared", {{MakeSprite("impostor"), "icon", "1"}, {MakeSprite("x"), "extra", "1"}});
  MakeLoader("A", {first});
  MakeLoader("B", {impostor});
  EXPECT_EQ(service().GetProvider("Shared"), first);
  EXPECT_EQ(service().GetSprite("icon", "1"), original);
  EXPECT_EQ(service().GetRegisteredAssetTypes(std::nullopt, std::string("Shared")), Strings{"icon"});
  // Loader B gets no entry of its own, since its only provider was ignored.
  EXPECT_EQ(service().GetLoadersID(), Strings{"A"});

  // Unregistering what was never registered changes nothing.
  MakeProvider("Stranger", {})->Unload("A");
  // Here the provider is registered but the loader id holds nothing, so no hold is released.
  first->Unload("Nobody");
  EXPECT_EQ(service().GetSprite("icon", "1"), original);

  // Waking loader B added a hold on the id Shared even though its object was ignored. Releasing A
  // therefore leaves the original serving, and unloading the other object for B releases the last
  // hold by id.
  first->Unload("A");
  EXPECT_EQ(service().GetSprite("icon", "1"), original) << "still held for loader B";
  impostor->Unload("B");
  EXPECT_EQ(service().GetSprite("icon", "1"), nullptr);
  EXPECT_EQ(service().GetLoadersID(), Strings{}) << "no loader entry outlives the provider";
  EXPECT_EQ(service().GetProvidersID(), Strings{});
}

TEST_F(AssetManagerTest, ALoaderLoadsOnceAndUnloadingDestroysItsObject) {
  const Provider provider = MakeProvider("Icons", {{MakeSprite("gem"), "icon", "gem"}});
  int events = 0;
  const Engine::Subscription counter = service().OnProviderAdded().Add([&events](const Strings&) { ++events; });
  // The null entry stands for an empty slot in the provider list, and loading must step over it.
  // With automatic loading off, waking registers nothing.
  AssetLoader& loader = MakeLoader("Shop", {provider, nullptr}, /*autoLoad=*/false);
  EXPECT_FALSE(loader.IsLoaded());
  EXPECT_EQ(service().GetSprite("icon", "gem"), nullptr);

  loader.Load();
  loader.Load();
  EXPECT_TRUE(loader.IsLoaded());
  // One event covers both rules: the null provider raised none, and the second Load did nothing.
  EXPECT_EQ(events, 1);
  EXPECT_NE(service().GetSprite("icon", "gem"), nullptr);

  // This handle turns false once the object is destroyed, so it can be tested after the frame,
  // when the loader reference can no longer be used.
  const Engine::Ref<Engine::GameObject> object = &loader.gameObject();
  // The service forgets the sprites at once, but the object lasts until the next frame. The checks
  // that read the loader must therefore come before StepFrame.
  loader.Unload();
  EXPECT_FALSE(loader.IsLoaded());
  EXPECT_TRUE(loader.providers.empty());
  EXPECT_EQ(service().GetSprite("icon", "gem"), nullptr);
  StepFrame();
  EXPECT_FALSE(static_cast<bool>(object)) << "the loader destroys its own object";
}

}  // namespace
