// text_elements.h -- cutting a classified text INI value into its elements and converting each
// by the rules of its notation.
#pragma once

#include "ini/text_slice.h"

#include <cstdint>

namespace ini {

// Value kinds: the notation codes of the text format.
enum ValueKind {
    kKindDecimal = 1,
    kKindHexadecimal = 2,
    kKindBinary = 3,
    kKindCharacter = 4,
    kKindString = 5,
    kKindReal = 6,
    kKindBoolean = 7,   // the writer's words: "true" is the element 0, "false" 1
};

// The longest numbers the writer writes must read back; both lengths are counted after a minus
// sign. Decimal: the ten digits of -2147483648. Real ("%3.9f"): the largest float,
// 2^128 - 2^104, has 39 digits before the full stop, then the stop and nine decimals.
constexpr size_t kMaxDecimalLength = 10;
constexpr size_t kMaxRealLength = 39 + 1 + 9;

// Enough for any line: every element but a string's takes at least one character and a comma.
constexpr size_t kMaxLineElements = 8192;

// Where the elements of one value are gathered before the value is stored.
struct ElementBuffer {
    uint32_t words[kMaxLineElements];   // integers and reals
    char chars[kMaxLineElements];       // characters
};

// A faulty element: the reason (a format of the error message) and its two arguments.
struct ElementFault {
    const wchar_t* reason;
    int first;
    int second;
};

// The parsed value, ready to be stored.
struct ParsedValue {
    int type;
    int count;
    const void* data;
    size_t dataBytes;       // the rest of the block is zero
};

// A value whose first element is "true" or "false" (the writer's booleans).
bool BeginsWithBoolean(Slice value);

// The name of each kind's store operation, for the store's failure messages.
const wchar_t* StoreOperationName(ValueKind kind);

// Parses every element of a value of the kind; false with the first faulty element's fault.
// A string value must already be stripped and quoted at both ends.
bool ParseElements(ValueKind kind, Slice value, ElementBuffer& buffer, ParsedValue* parsed, ElementFault* fault);

} // namespace ini
