#pragma once
#include <memory>

namespace ui::base {

class Person;

// The person of character number `skin` from the panel, for the furniture
// that holds it when its world is first built; none when the world is
// entered by boat with that person aboard, or when the panel lacks it.
std::shared_ptr<Person> takeResident(int skin);

}  // namespace ui::base
