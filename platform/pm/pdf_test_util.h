// Test helper: reads a printed PDF back with poppler (pdftotext -bbox, pdfinfo) as pages of placed lines, and counts
// the jobs of the CUPS server the process uses (lpstat).
#pragma once
#include <stdio.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

// Standard output of a command line (empty when it cannot run).
inline std::string commandOutput(const std::string &command) {
  std::string out;
  FILE *pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

// One line of a page: its words joined by single blanks, where it starts, its top (points from
// the top of the page, as poppler measures).
struct PdfLine {
  std::string text;
  double x;
  double top;
};

struct PdfPage {
  double width = 0, height = 0;  // points
  std::vector<PdfLine> lines;    // top first
};

namespace pdf_detail {
inline double attribute(const std::string &tag, const char *name) {
  size_t at = tag.find(std::string(name) + "=\"");
  return at == std::string::npos ? 0 : atof(tag.c_str() + at + strlen(name) + 2);
}
inline std::string unescape(std::string s) {
  const char *entities[][2] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (auto &e : entities)
    for (size_t at; (at = s.find(e[0])) != std::string::npos;) s.replace(at, strlen(e[0]), e[1]);
  return s;
}
}  // namespace pdf_detail

// The pages of a PDF with their words gathered into lines (words whose tops agree within a
// tenth of a point), from pdftotext -bbox.
inline std::vector<PdfPage> readPdf(const std::string &file) {
  std::string html = commandOutput("pdftotext -bbox '" + file + "' - 2>/dev/null");
  std::vector<PdfPage> pages;
  for (size_t at = 0; (at = html.find('<', at)) != std::string::npos;) {
    size_t end = html.find('>', at);
    if (end == std::string::npos) break;
    std::string tag = html.substr(at, end - at + 1);
    if (tag.rfind("<page ", 0) == 0) {
      pages.push_back({pdf_detail::attribute(tag, "width"), pdf_detail::attribute(tag, "height"), {}});
    } else if (tag.rfind("<word ", 0) == 0 && !pages.empty()) {
      size_t close = html.find("</word>", end);
      std::string word = pdf_detail::unescape(html.substr(end + 1, close - end - 1));
      double x = pdf_detail::attribute(tag, "xMin"), top = pdf_detail::attribute(tag, "yMin");
      std::vector<PdfLine> &lines = pages.back().lines;
      auto line = lines.begin();
      while (line != lines.end() && std::fabs(line->top - top) > 0.1) ++line;
      if (line == lines.end())
        lines.push_back({word, x, top});
      else
        line->text += " " + word;
    }
    at = end;
  }
  return pages;
}

// A field of pdfinfo's report ("Title", "Pages", ...), without the blanks around it.
inline std::string pdfInfo(const std::string &file, const std::string &field) {
  std::string info = commandOutput("pdfinfo '" + file + "' 2>/dev/null");
  size_t at = info.find(field + ":");
  if (at == std::string::npos) return "";
  size_t start = info.find_first_not_of(' ', at + field.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

// Jobs the CUPS server of CUPS_SERVER knows, done or not (lpstat -W all -o).
inline int serverJobCount() {
  std::string out = commandOutput("lpstat -W all -o 2>/dev/null");
  int lines = 0;
  for (char c : out) lines += c == '\n';
  return lines;
}
