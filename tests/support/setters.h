#pragma once

#include <zvofx/framework/data_object.h>

#include <functional>

namespace zvofx::test {

/// A setter that takes a child, as a function of any owner and child, for a table of cases over several classes.
using AnySetter = std::function<ZVFlag(ZVDataObj& owner, ZVDataObj* child)>;

template <class Owner, class Child>
AnySetter Through(ZVFlag (Owner::*set)(Child*)) {
  return [set](ZVDataObj& owner, ZVDataObj* child) {
    return (dynamic_cast<Owner&>(owner).*set)(dynamic_cast<Child*>(child));
  };
}

}  // namespace zvofx::test
