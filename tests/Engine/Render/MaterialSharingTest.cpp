/*
 * Checks when renderers share a material and when one of them gets its own. Reading through
 * sharedMaterial gives the common object, so a write there shows on both renderers; going through
 * material first replaces a shared one with a copy for that renderer. Two renderers start each
 * fixture test with the same material, and the tests compare both contents and addresses to tell a
 * copy from the original.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Color;
using Engine::Material;

// Two rooms of one building share the building's lit material, as the wallpaper code expects.
class MaterialSharing : public Testing::EngineFixture {
 protected:
  // The test keeps its own pointer to the material, so the original can still be inspected after a
  // renderer has switched to a copy.
  MaterialSharing()
      : lit(std::make_shared<Material>("Room Lit")),
        left(Engine::GameObject::Create("Room 0").AddComponent<Engine::MeshRenderer>()),
        right(Engine::GameObject::Create("Room 1").AddComponent<Engine::MeshRenderer>()) {
    lit->SetTexture("_Texture", "wallpaper_1");
    lit->SetColor(Color::White());
    left.SetSharedMaterial(lit);
    right.SetSharedMaterial(lit);
  }
  std::shared_ptr<Material> lit;
  Engine::MeshRenderer& left;
  Engine::MeshRenderer& right;
};

TEST_F(MaterialSharing, WritingTheSharedMaterialReachesEveryRendererThatUsesIt) {
  left.sharedMaterial()->SetTexture("_Texture", "wallpaper_2");
  EXPECT_EQ(right.sharedMaterial()->GetTexture("_Texture"), "wallpaper_2");
  EXPECT_EQ(lit->GetTexture("_Texture"), "wallpaper_2");
}

TEST_F(MaterialSharing, TheFirstWriteThroughMaterialCopiesItForThatRendererOnly) {
  Material& own = left.material();
  own.SetColor(Color::Grey());
  own.SetTexture("_Texture", "wallpaper_3");

  EXPECT_EQ(own.name(), "Room Lit (Instance)");
  // The copy takes the place of the shared material in this renderer, so both accessors now lead
  // to the same object.
  EXPECT_EQ(left.sharedMaterial().get(), &own);
  EXPECT_EQ(right.sharedMaterial(), lit);
  EXPECT_EQ(lit->color(), Color::White());
  EXPECT_EQ(lit->GetTexture("_Texture"), "wallpaper_1");
  EXPECT_EQ(own.GetTexture("_Texture"), "wallpaper_3");
  // Later uses keep the same copy.
  EXPECT_EQ(&left.material(), &own);

  // Assigning a shared material again makes the next write copy again.
  left.SetSharedMaterial(lit);
  // The renderer must not remember that it once had a copy, or it would hand out the shared
  // material for writing and change the other room too.
  EXPECT_NE(&left.material(), lit.get());
  EXPECT_EQ(lit->color(), Color::White());
}

TEST_F(MaterialSharing, AMaterialHandedOverAsOwnIsNotCopied) {
  auto grey = std::make_shared<Material>("Grayscale");
  auto& photo = Engine::GameObject::Create("Photo").AddComponent<Engine::SpriteRenderer>();
  // SetMaterial marks the material as the renderer's own, unlike SetSharedMaterial, so material
  // returns the very same object.
  photo.SetMaterial(grey);
  EXPECT_EQ(&photo.material(), grey.get());

  // A renderer with no material gets a fresh one of its own.
  auto& bare = Engine::GameObject::Create("Bare").AddComponent<Engine::SpriteRenderer>();
  // The write is visible through sharedMaterial afterwards, so the fresh material was stored in
  // the renderer and was not a temporary.
  bare.material().SetColor("_Color", Color::Red());
  EXPECT_EQ(bare.sharedMaterial()->color(), Color::Red());
}

TEST(Material, SlotsAreNamedAndUnsetOnesReadAsNeutral) {
  Material material;
  // Reading an unset slot gives white or an empty texture name and needs no check beforehand.
  EXPECT_EQ(material.GetColor("_Tint"), Color::White());
  EXPECT_TRUE(material.GetTexture("_MainTexture").empty());
  material.SetMainTexture("roof_2");
  material.SetColor("_Color", Color::Clear());
  // The second write to a slot replaces the first, so one colour entry remains. The plain color
  // accessor reads this same slot.
  material.SetColor("_Color", Color::Blue());
  EXPECT_EQ(material.mainTexture(), "roof_2");
  EXPECT_EQ(material.color(), Color::Blue());
  EXPECT_EQ(material.colors().size(), 1u);
  EXPECT_TRUE(material.HasColor("_Color"));
  // The main texture went into a slot of another name, so this one is still unset.
  EXPECT_FALSE(material.HasTexture("_Texture"));
}

}  // namespace
