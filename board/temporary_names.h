#pragma once
// The shapes of the names that the programs write and a start may remove. A
// name is taken only as a whole: "who_thread42.txt" or "errata.txt" match a
// listing pattern such as "who*.txt" or "err*.txt", but not these shapes, and
// so stay.

#include <string>

// True when `name` is one of:
// - "error.txt";
// - a time name (TimeName's forms, with or without a serial number): "who",
//   "cmb", "tab" or "unq", then [serial "-"] minute "-" second, then ".txt"
//   or ".csv", such as who12-34.txt or who8765-5-7.csv;
// - the file a replacing write leaves beside its target when the run is
//   killed: a "who" time name, "who.txt", "to.txt", "manage.txt",
//   "kivur.txt", "drafo.csv" or "exclude.txt", followed by ".new~".
bool isTemporaryName(const std::string& name);

// The same for the time names alone (no ".new~"): `name` is `prefix`, an
// optional serial number and "-", the minute, "-", the second, `extension`.
bool isTimeName(const std::string& name, const std::string& prefix, const std::string& extension);
