#pragma once

#include <string>

// Generated OFX files. They are written as text, so that the library has no hand in its own input.

enum class Form { kSgml, kXml };

std::string BankStatement(Form form, int transactions);
std::string InvestmentStatement(Form form, int trades);
/// A sign-on with a statement request.
std::string StatementRequest(Form form);
