#pragma once
#include "ui/base/Person.h"

namespace ui::base {

// The person built from the doll art.
class SmallPerson : public Person {
public:
    SmallPerson();
};

}  // namespace ui::base
