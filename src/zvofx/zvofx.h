#pragma once

// The one header that a host needs.

#include <zvofx/core/builder/builder.h>
#include <zvofx/core/containers/buffer.h>
#include <zvofx/core/containers/collection.h>
#include <zvofx/core/containers/packing.h>
#include <zvofx/core/containers/typed_arrays.h>
#include <zvofx/core/conversion/checkfree_enumerations.h>
#include <zvofx/core/conversion/data_conversion.h>
#include <zvofx/core/conversion/retirement_enumerations.h>
#include <zvofx/core/conversion/vendor_enumerations.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/parser/parse_engine.h>
#include <zvofx/core/parser/parse_log.h>
#include <zvofx/core/parser/parser.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/runtime/guid.h>
#include <zvofx/core/runtime/thread.h>
#include <zvofx/core/runtime/utility.h>
#include <zvofx/core/runtime/version.h>
#include <zvofx/core/values/ascii.h>
#include <zvofx/core/values/date_time.h>
#include <zvofx/core/values/entities.h>
#include <zvofx/core/values/fixed_string.h>
#include <zvofx/core/values/precision_integer.h>
#include <zvofx/core/values/string.h>
#include <zvofx/core/values/variant.h>
#include <zvofx/framework/data_object.h>
#include <zvofx/framework/factory.h>
#include <zvofx/framework/status.h>
#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/banking/currency.h>
#include <zvofx/msgsets/banking/payee.h>
#include <zvofx/msgsets/banking/statement.h>
#include <zvofx/msgsets/signon/account.h>
#include <zvofx/msgsets/signon/sign_on.h>
