#pragma once

#include <cstddef>
#include <cstdint>

enum class Root { kRequest, kResponse, kMultipart };

/// Parses the input, and requires that
/// - each record of the log names an object of the tree and a position in the input;
/// - a deep copy builds the same bytes as its source, whatever became of the parse;
/// - what a clean parse builds holds every tag that was read, and parses and builds again to the same bytes.
int CheckFile(Root root, const std::uint8_t* data, std::size_t size);
