#pragma once
#include <memory>

namespace ui::base {
class Person;
}

namespace ui::aiqinhai {

// The person of character number `skin` from the panel, for the furniture
// that holds it when the island is first built; none when the island is
// entered by boat with that person aboard, or when the panel lacks it.
std::shared_ptr<ui::base::Person> takeResident(int skin);

}  // namespace ui::aiqinhai
