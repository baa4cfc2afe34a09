#pragma once
#include "format/streamvalues.h"

// Reads an object list as it stands in the stream, without making objects, and gives it as JSON
// text: an array with one object per record, {"class", "name", "properties"}, the properties in
// file order keyed by their stored names. Integers and floats become numbers, strings strings,
// True/False booleans, other identifiers strings, sets and lists arrays, collections arrays of
// objects, binary values {"bytes": N}.
QString DumpObjectList(TStreamReader &reader);
QString DumpValue(TStreamReader &reader, int depth = 0);
// A string as a JSON string literal.
QString JsonString(const QString &text);
QString JsonNumber(double value);
