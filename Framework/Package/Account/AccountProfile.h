/*
 * Carries a player's profile as eight texts from a vendor's answer to the callback, the log and
 * the debug tab.
 */
#pragma once
#include <string>
#include <utility>

namespace Halvex::Framework::Account {

/// What a vendor tells about the logged-in player.
class AccountProfile {
 public:
  std::string Id;
  std::string Name;
  std::string FirstName;
  std::string LastName;
  // Text like its neighbours, which lets the debug tab reach every field through one
  // pointer-to-member type.
  std::string Age;
  std::string Gender;
  std::string Email;
  std::string Picture;

  AccountProfile() = default;
  // All eight parameters share one type, so swapped arguments still compile; keep to the order of
  // the members.
  AccountProfile(std::string id, std::string name, std::string firstName, std::string lastName, std::string age,
                 std::string gender, std::string email, std::string picture)
      : Id(std::move(id)),
        Name(std::move(name)),
        FirstName(std::move(firstName)),
        LastName(std::move(lastName)),
        Age(std::move(age)),
        Gender(std::move(gender)),
        Email(std::move(email)),
        Picture(std::move(picture)) {}

  /// Every member but the id, one per line.
  std::string GetProfileString() const {
    // An empty field keeps its caption: a default profile gives seven captions with nothing after
    // them.
    return "Name : " + Name + "\nFirst Name : " + FirstName + "\nLast Name : " + LastName + "\nAge : " + Age +
           "\nGender : " + Gender + "\nEmail : " + Email + "\nPicture : " + Picture;
  }
};

}  // namespace Halvex::Framework::Account
