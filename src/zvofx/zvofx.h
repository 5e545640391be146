#pragma once

// The one header that a host needs.

#include <zvofx/framework/data_object.h>
