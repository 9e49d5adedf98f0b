// The program's command-line options: alarms added and listed, calendar and card files exported and imported, without a
// window.
#pragma once

// Runs the options of argv when the first argument is one ("--add", "--list", "--export-ics",
// "--import-ics", "--export-vcf", "--import-vcf", "--help", "-h" or any other word starting with
// "-"), without a window or a display: messages go to standard error, listings, reports and help
// to standard output. Answers the exit status: 0 done, 1 a check, a file or the data files refused,
// 2 the options were wrong. Answers -1 when there is no option (no argument, or
// "iconic"): the program then starts its window. Main thread, before anything else of start-up.
int RunCommandLine(int argc, char **argv);
