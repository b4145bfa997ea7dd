#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "support/EngineFixture.h"

namespace {

using Engine::GameObject;

class Shape : public Engine::Behaviour {
 public:
  virtual int Sides() const = 0;
};
class Triangle : public Shape {
 public:
  int Sides() const override { return 3; }
};
class Square final : public Shape {
 public:
  int Sides() const override { return 4; }
};
// An interface beside the component base: a look-up by it must hand out the adjusted pointer.
class Coloured {
 public:
  virtual ~Coloured() = default;
  virtual int Colour() const = 0;
};
class Lamp final : public Engine::Behaviour, public Coloured {
 public:
  int Colour() const override { return 7; }
};
class ColouredTriangle final : public Triangle, public Coloured {
 public:
  int Colour() const override { return 9; }
};

using ComponentLookup = Testing::EngineFixture;

// What each query finds on objects holding the same types in other orders: a look-up remembers
// per concrete type whether it answers a query, and must not carry an answer across types.
TEST_F(ComponentLookup, ExactBaseAndInterfaceQueriesFindTheFirstMatchInOrder) {
  GameObject& mixed = GameObject::Create("Mixed");
  auto& triangle = mixed.AddComponent<Triangle>();
  auto& square = mixed.AddComponent<Square>();
  auto& lamp = mixed.AddComponent<Lamp>();
  GameObject& squareOnly = GameObject::Create("Square only");
  auto& lone = squareOnly.AddComponent<Square>();
  GameObject& colouredFirst = GameObject::Create("Coloured first");
  auto& coloured = colouredFirst.AddComponent<ColouredTriangle>();
  auto& secondLamp = colouredFirst.AddComponent<Lamp>();

  EXPECT_EQ(mixed.GetComponent<Engine::Transform>(), &mixed.transform());
  EXPECT_EQ(mixed.GetComponent<Engine::Behaviour>(), &triangle);
  EXPECT_EQ(mixed.GetComponent<Shape>(), &triangle);
  EXPECT_EQ(mixed.GetComponent<Triangle>(), &triangle);
  EXPECT_EQ(mixed.GetComponent<Square>(), &square);
  EXPECT_EQ(mixed.GetComponent<Lamp>(), &lamp);
  EXPECT_EQ(mixed.GetComponent<ColouredTriangle>(), nullptr);
  ASSERT_NE(mixed.GetComponent<Coloured>(), nullptr);
  EXPECT_EQ(mixed.GetComponent<Coloured>()->Colour(), 7);
  EXPECT_EQ(mixed.GetComponents<Shape>(), (std::vector<Shape*>{&triangle, &square}));

  EXPECT_EQ(squareOnly.GetComponent<Shape>(), &lone);
  EXPECT_EQ(squareOnly.GetComponent<Triangle>(), nullptr);
  EXPECT_EQ(squareOnly.GetComponent<Coloured>(), nullptr);
  EXPECT_EQ(squareOnly.GetComponent<Lamp>(), nullptr);

  // A triangle that is also coloured: found as a triangle, a shape and a coloured thing.
  EXPECT_EQ(colouredFirst.GetComponent<Triangle>(), &coloured);
  EXPECT_EQ(colouredFirst.GetComponent<Shape>()->Sides(), 3);
  EXPECT_EQ(colouredFirst.GetComponent<Coloured>()->Colour(), 9);
  EXPECT_EQ(colouredFirst.GetComponent<Lamp>(), &secondLamp);
  EXPECT_EQ(colouredFirst.GetComponents<Coloured>().size(), 2u);
  EXPECT_EQ(squareOnly.GetComponentInParent<Engine::Behaviour>(), &lone);
}

}  // namespace
