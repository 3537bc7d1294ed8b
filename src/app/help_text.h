// What `voltarix --help` prints: every option, the keys in brief, the
// environment and the colour file, in lines of at most 79 characters; and
// what `voltarix calc --help`, `table --help` and `draw --help` print.
#pragma once

namespace vlx {

// Holds the usage texts as raw string constants that main hands to PrintText, which writes them
// unchanged and adds no newline. kHelpText goes out once ParseCommandLine has returned no error,
// so "voltarix --help extra" gives the refusal of "extra" and status 2 instead of the text. The
// other three sit in the help field of kSubcommands, and RunSubcommand prints one when the
// command's result asks for help. Nothing here is generated from the option tables: a new entry in
// kLongOptions reaches shell completion through LongOptionWords, but its description has to be
// written here by hand.
inline constexpr const char* kHelpText =
    R"(Usage: voltarix [OPTION]...
       voltarix --headless [OPTION]...
       voltarix calc NAME [PARAM=VALUE]... [--json]
       voltarix calc --list [NAME] [--json] | voltarix calc --batch [--json]
       voltarix table NAME [--csv | --json] | voltarix table --list
       voltarix draw NAME [PARAM=VALUE]... --png FILE|- | voltarix draw --list
A keyboard-driven calculator and reference for electronics and electrical
work on an 80 x 25 colour text screen: calculators, tables and diagrams.

Options:
  -h, --help            show this help and exit
      --version         show the version and exit
      --skip-intro      open the ELECTRONICS MENU at once, without the logo
                        and the notice that take about 23 seconds
      --graphics=MODE   how diagrams are shown: auto (ask the terminal, the
                        default), kitty or sixel (pixels), or text (labels as
                        text, lines as braille dots)

Headless mode (no terminal; keys from a script, a virtual clock that never
waits, and a dump of the screen on standard output at the end):
      --headless        run without a terminal
      --keys=KEYS       keys typed ahead; a character is its key, names in
                        angle brackets are others: <Enter> <Esc> <BS> <Tab>
                        <F1>...<F12> <Up> <Down> <Left> <Right> <Home> <End>
                        <PgUp> <PgDn> <Ins> <Del> <Clear> <BackTab> <Ctrl@>
                        <lt> for "<", <#N> for the character code N, <@N>
                        for the scan code N
      --keys-file=FILE  the keys from FILE, in the same notation
      --at=SECONDS      stop once SECONDS of virtual time have passed
      --dump=FORMAT     text (the 25 rows and the beep count; the default)
                        or json (the whole state)
      --png=FILE        write the graphics screen as a 640 x 480 PNG picture
                        when the run stops on a diagram
Options may be abbreviated while unambiguous; "--" ends the options.

Calculators from the shell: calc NAME runs one calculator of either menu
with the numbers its screen gives, one "name: value unit" line per result
(or JSON with --json); calc --list names them all with their parameters;
calc --batch reads one calculation a line from standard input.
Values are in SI units with an optional prefix and unit: 4k7, 0R47, 100n,
2.2u, 1e-6, 10V. A refused entry is one line on standard error, status 2.

Tables and diagrams from the shell: table NAME prints a reference table as
aligned text (--csv or --json for programs); draw NAME --png FILE writes a
diagram as the 640 x 480 PNG a headless run writes of it. The 555 and pad
diagrams take their calculator's PARAM=VALUE and show what it computes.
table --list and draw --list name them; an error is status 2.

Keys: a letter opens a menu item, Esc switches between the two menus, 0 and
then S Enter end the program. In a topic the bottom row names the keys:
usually R again, M the topic's menu, Esc the other menu. While typing a
value, Backspace takes back a character, Enter ends it, Esc leaves the topic.
On a diagram any key returns.

Colour file: VLXCOLOR.DAT keeps the colours: the working directory's when it
has one, else ~/.config/voltarix/VLXCOLOR.DAT ($XDG_CONFIG_HOME/voltarix);
headless runs use the working directory only. Item S of the ELECTRONICS MENU
chooses one of four presets and writes it.

Environment:
  TERM                  the terminal type, looked up in terminfo
  LANG, LC_ALL          the character set of the terminal (UTF-8 shows every
                        glyph; others get line drawing and ASCII stand-ins)
  ESCDELAY              milliseconds to wait after Esc for the rest of a key
  NO_COLOR              when set and not empty, no colours: the bars are
                        shown in reverse video

The program needs a terminal of at least 80 x 25 and uses the controlling
terminal (/dev/tty) even when standard input and output are redirected.
Exit status: 0 after a normal end, 2 after an error (a bad option, no
terminal, a file that cannot be read or written).

The manual: man voltarix (in the source tree: man -l docs/voltarix.1).
)";

// Reached when calc is the first argument: after another option, as in "voltarix --skip-intro
// calc", parsing stops at calc and refuses it as unexpected. The statuses listed at the end pass
// through RunSubcommand. An answer with status 1 does not equal kCommandFailure, so its output is
// printed first, then one standard error line per warning, and 1 is returned, unless writing the
// output failed, which turns it into 2. A batch that fails leaves the error string empty because
// its lines were reported as they were read, and RunSubcommand then prints no error line of its
// own.
inline constexpr const char* kCalcHelpText =
    R"(Usage: voltarix calc NAME [PARAM=VALUE]... [--json]
       voltarix calc NAME [PARAM=VALUE]... --series E12 [--tolerance PCT]
                [--c-tolerance PCT] [--json]
       voltarix calc resistor-combination target=OHMS series=E12 [--json]
       voltarix calc --list [NAME] [--json]
       voltarix calc --batch [--json]
Runs one calculator of either menu with the numbers its screen gives: one
"name: value unit" line per result, with the nearest E12, E24 and E96 values
of a resistor, or one JSON object with --json. --list names every calculator
with its parameters (name, unit, meaning) and its results; --list NAME, or
NAME --help, describes one calculator with an example.
Values are in SI units, with an optional prefix and unit: 4k7, 0R47, R47,
100n, 2.2u, 1meg, 1e-6, 10V, 10mv, 10uf; 1,000 and 1e3k are refused. A bare
number for a capacitance or inductance is in farads or henries (c=0.1 is
0.1 F). Example: voltarix calc ohms volts=12 amps=2
--series builds a design from that series' nearest parts and gives what the
circuit then does, with its deviation from what was asked and its range over
the parts' tolerances (--tolerance, default the series' own: E12 10 %;
--c-tolerance for the capacitors, default 0). resistor-combination gives the
best single part, pair in series, pair in parallel and three for a target.
Results no screen shows (a 555 from given parts) are in engineering form:
four significant digits and an SI prefix (high: 1.386 us).
A design no part can build (a designed resistance at or below zero, or
undefined) is still answered, with one line on standard error per such result
saying why and a "warnings" array with --json. An entry the screen would
refuse, or a parameter that is missing, unknown or unreadable, is one line on
standard error.
--batch reads one calculation a line (NAME PARAM=VALUE...) from standard
input, skipping blank lines and # comments, and writes each answer (one JSON
line each with --json); a refused line names its number, the batch goes on,
and the status is the worst of the lines'.
Options may be abbreviated while unambiguous; "--" ends them.
Exit status: 0 an answer; 1 an answer that is no buildable design; 2 refused,
a usage error or an input/output error.
)";

// A usage error in the table command ends with "Try 'voltarix table --help'", which leads to this
// text, so it has to explain the arguments without the main help. RunSubcommand tests the help
// flag before the status, so showing the text returns 0, or 2 when standard output cannot be
// written. The literal begins right after its opening parenthesis and ends with a newline: a line
// break moved to the front would print as a blank first line. A closing parenthesis directly
// followed by a double quote would end the literal early.
inline constexpr const char* kTableHelpText =
    R"(Usage: voltarix table NAME [--csv | --json]
       voltarix table --list
Prints a reference table from the rows its screen draws: aligned text, CSV
with a header row, or JSON. --list names the tables. An error is status 2.
)";

// The picture size, the PARAM=VALUE rule for the 555 and pad diagrams and the --png form are also
// described in kHelpText, so a change to any of them has to be made in both texts. Completion does
// not read this text: for "draw NAME" it looks the diagram's name up among the calculators and
// offers that calculator's parameters, so a diagram without a calculator of the same name gets
// just the options. PrintText receives the constant as a string_view, whose length is counted up
// to the first zero byte, so the text must not contain one.
inline constexpr const char* kDrawHelpText =
    R"(Usage: voltarix draw NAME [PARAM=VALUE]... --png FILE|-
       voltarix draw --list
Writes a diagram as the 640 x 480 PNG a headless run writes of it, or with
--png - to standard output when that is not a terminal. The 555 and pad
diagrams take their calculator's PARAM=VALUE (see voltarix calc --list) and
show what it computes; given parts are labelled with four significant digits.
--list names the diagrams. An error is status 2.
)";

}  // namespace vlx
