// Test helper: a private CUPS server (cupsd) on a unix socket in a temporary folder, with a PDF capture queue and a
// queue without a description; CUPS_SERVER points this process at it.
#pragma once
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "test_temp_dir.h"

// The server listens on <folder>/cups.sock only (no network port) and keeps its configuration,
// spool, logs and state in the folder; the machine's own CUPS is neither read nor changed. Queues:
//   capture  "Capture queue", a PPD with Letter (default) and A4: PDF documents pass unchanged to
//            the capture backend, which writes job-<id>.pdf and job-<id>.title into outDir();
//   plain    no description, no PPD (a raw queue), same backend.
// One server per test process, started by the first instance() and stopped at exit.
class CupsTestServer {
 public:
  static CupsTestServer &instance() {
    static CupsTestServer server;
    return server;
  }

  bool running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
  const std::string &error() const { return error_; }
  std::string outDir() const { return dir_.file("out"); }
  std::string log() const { return dir_.read("log/error_log"); }
  const std::string &socket() const { return socket_; }

  // The captured documents (job-<id>.pdf), in job order.
  std::vector<std::string> captured() const {
    std::vector<std::pair<int, std::string>> jobs;
    for (const auto &entry : std::filesystem::directory_iterator(outDir())) {
      std::string name = entry.path().filename();
      if (name.rfind("job-", 0) == 0 && name.size() > 8 && name.substr(name.size() - 4) == ".pdf")
        jobs.push_back({atoi(name.c_str() + 4), entry.path()});
    }
    std::sort(jobs.begin(), jobs.end());
    std::vector<std::string> files;
    for (auto &job : jobs) files.push_back(job.second);
    return files;
  }

  // Waits until at least `count` documents were captured; answers them.
  std::vector<std::string> waitForCaptured(size_t count, double seconds = 20) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(long(seconds * 1000));
    while (captured().size() < count && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return captured();
  }

  // The title CUPS handed the backend for a captured document.
  static std::string titleOf(const std::string &pdf) {
    std::ifstream in(pdf.substr(0, pdf.size() - 4) + ".title");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  ~CupsTestServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  CupsTestServer() {
    chmod(dir_.path().c_str(), 0711);  // the backend user (lp) passes through to the out folder
    socket_ = dir_.file("cups.sock");
    for (const char *sub : {"conf", "conf/ppd", "bin", "bin/backend", "spool", "cache", "state", "tmp", "log", "out"})
      mkdir(dir_.file(sub).c_str(), 0755);
    chmod(dir_.file("out").c_str(), 0777);
    symlink("/usr/lib/cups/daemon", dir_.file("bin/daemon").c_str());
    symlink("/usr/lib/cups/notifier", dir_.file("bin/notifier").c_str());
    writeBackend();
    writeConfiguration();
    start();
  }

  // A backend run as root must be private to root; otherwise it runs as the user who started cupsd.
  void writeBackend() {
    dir_.write("bin/backend/capture",
               "#!/bin/sh\n"
               "# Captures each job's document and title in the folder of its device URI.\n"
               "[ $# -eq 0 ] && { echo 'direct capture \"Unknown\" \"PDF capture\"'; exit 0; }\n"
               "umask 022\n"
               "out=${DEVICE_URI#capture:}\n"
               "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$out/.job-$1.pdf\"\n"
               "printf '%s' \"$3\" > \"$out/job-$1.title\"\n"
               "mv \"$out/.job-$1.pdf\" \"$out/job-$1.pdf\"\n");
    chmod(dir_.file("bin/backend/capture").c_str(), getuid() == 0 ? 0700 : 0755);
  }

  void writeConfiguration() {
    std::string root = dir_.path();
    std::string files = "ServerRoot " + root + "/conf\nServerBin " + root + "/bin\nDataDir /usr/share/cups\n" +
                        "RequestRoot " + root + "/spool\nCacheDir " + root + "/cache\nStateDir " + root + "/state\n" +
                        "TempDir " + root + "/tmp\nAccessLog " + root + "/log/access_log\nErrorLog " + root +
                        "/log/error_log\nPageLog " + root + "/log/page_log\nPrintcap " + root + "/state/printcap\n" +
                        "FileDevice No\nSandboxing Relaxed\nCreateSelfSignedCerts no\n";
    if (getuid() == 0) files += "User lp\nGroup lp\nSystemGroup root\n";
    dir_.write("conf/cups-files.conf", files);
    dir_.write("conf/cupsd.conf", "Listen " + socket_ +
                                      "\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    std::string queue = "DeviceURI capture:" + outDir() + "\nState Idle\nAccepting Yes\nShared No\n</Printer>\n";
    dir_.write("conf/printers.conf",
               "<Printer capture>\nInfo Capture queue\n" + queue + "<Printer plain>\nInfo\n" + queue);
    dir_.write("conf/ppd/capture.ppd", kCapturePpd);
    for (const char *file : {"conf/cups-files.conf", "conf/cupsd.conf", "conf/printers.conf"})
      chmod(dir_.file(file).c_str(), 0600);
    chmod(dir_.file("conf/ppd/capture.ppd").c_str(), 0644);
  }

  void start() {
    if (access("/usr/sbin/cupsd", X_OK) != 0) {
      error_ = "no /usr/sbin/cupsd (package cups-daemon)";
      return;
    }
    std::string conf = dir_.file("conf/cupsd.conf"), files = dir_.file("conf/cups-files.conf");
    std::string out = dir_.file("log/cupsd.out");
    pid_ = fork();
    if (pid_ == 0) {
      freopen(out.c_str(), "w", stdout);
      freopen(out.c_str(), "a", stderr);
      execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), (char *)nullptr);
      _exit(127);
    }
    setenv("CUPS_SERVER", socket_.c_str(), 1);
    for (int i = 0; i < 1000 && running() && !accepting(); i++)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!running() || !accepting()) error_ = "cupsd did not start: " + dir_.read("log/cupsd.out") + log();
  }

  // The socket exists before cupsd listens on it: only a connection shows it is ready.
  bool accepting() const {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
    bool connected = connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
  }

  static constexpr const char *kCapturePpd =
      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
      "*LanguageEncoding: ISOLatin1\n*PCFileName: \"CAPTURE.PPD\"\n*Manufacturer: \"Tockley\"\n"
      "*Product: \"(Capture)\"\n*ModelName: \"Tockley PDF Capture\"\n*ShortNickName: \"Tockley PDF Capture\"\n"
      "*NickName: \"Tockley PDF Capture\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
      "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n"
      "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n*cupsFilter: \"application/pdf 0 -\"\n"
      "*OpenUI *PageSize/Page Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: Letter\n"
      "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
      "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n"
      "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: Letter\n"
      "*PageRegion Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
      "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
      "*DefaultImageableArea: Letter\n*ImageableArea Letter/US Letter: \"0 0 612 792\"\n"
      "*ImageableArea A4/A4: \"0 0 595 842\"\n*DefaultPaperDimension: Letter\n"
      "*PaperDimension Letter/US Letter: \"612 792\"\n*PaperDimension A4/A4: \"595 842\"\n";

  TempDir dir_;
  std::string socket_;
  std::string error_;
  pid_t pid_ = -1;
};
