// The program's command-line options: adding and listing alarms without a window, and their help.
#pragma once

// Runs the options of argv when the first argument is one ("--add", "--list", "--help", "-h" or
// any other word starting with "-"), without a window or a display: messages go to standard error,
// listings and help to standard output. Answers the exit status: 0 done, 1 a check or the event
// file refused, 2 the options were wrong. Answers -1 when there is no option (no argument, or
// "iconic"): the program then starts its window. Main thread, before anything else of start-up.
int RunCommandLine(int argc, char **argv);
