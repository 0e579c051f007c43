#pragma once
// The system's fixed names and texts, each defined once: the files it reads
// and writes in the working directory, and the small texts its files and
// messages are built from. Every text is Shift-JIS bytes; these are ASCII.

// clang-format off
// Files of the working directory.
inline constexpr const char* WHO_FILE = "who.txt";                  // the board text by default
inline constexpr const char* BACKUP_FILE = "to.txt";                // "who.txt" before the automatic edit
inline constexpr const char* MANAGE_FILE_NAME = "manage.txt";       // the settings file
inline constexpr const char* DEFAULT_EXCLUDE_FILE = "exclude.txt";  // the exclusion list
inline constexpr const char* DRAFO_FILE = "drafo.csv";              // the replacement table
inline constexpr const char* OPTIONAL_FILE = "optional.txt";        // the prepared option lines
inline constexpr const char* ERROR_FILE = "error.txt";              // the last failure's message
inline constexpr const char* SERIAL_FILE = "serial.txt";            // the serial number of time names
inline constexpr const char* REMOVE_LIST_FILE = "remove_e.txt";     // the temporary files found
inline constexpr const char* TABULATE_FILE = "tabulate.txt";        // never removed with them
inline constexpr const char* VERSION_FILE = "version.txt";          // dorv's "-V" and "-VC"
inline constexpr const char* KIVUR_FILE = "kivur.txt";              // the pick file
inline constexpr const char* TEMPLATE_FILE = "tarvik.txt";          // the template date line
inline constexpr const char* ID_CODE_FILE = "mepsa.txt";            // the poster-ID codes
inline constexpr const char* HELP_DOCUMENT = "dorv.pdf";            // "Help" of the window's dialogs
inline constexpr const char* WINDOWS_HELP_DOCUMENT = "dorv.chm";    // "Windows" of the Version box

// The program whose runs hold the working folder (its name starts the
// waiting line on standard error).
inline constexpr const char* DORV_PROGRAM = "dorv";

// Texts the files and messages are built from.
inline constexpr const char* LINE_END = "\n";                       // the writer turns it into CR LF
inline constexpr const char* CLOSE_TEXT = " )";                     // ends every message that names a file
inline constexpr const char* OFF_TEXT = "0";                        // the only text of a flag line that is off
inline constexpr const char* ALL_QP_TEXT = "ALL QP";                // a resu's remark: its picks are quick picks
// clang-format on

// A text the user reads, in "error.txt", on standard error or in the window:
// users and their scripts know these byte for byte, so each is a contract and
// never reworded. Wrapping the literal marks it; the text is unchanged.
consteval const char* userMessage(const char* text) { return text; }
