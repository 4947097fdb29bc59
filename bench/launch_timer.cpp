// Times how long programs take to show their first window on an X display (an Xvfb), as a user
// waits for it: from the exec to the first top-level window mapped, exposed and painted, and
// the peak memory of the process. Optionally also a click on each program's window, and for the
// first the time until a given area of it is repainted, or, with --settle, for each the time until
// its windows are quiet again. The first command can also be sent a key that opens a second
// window of the given title before the click, timed from the key until that window is painted.
// Before its timed click the first command can be put through steps, in the order given, each
// let settle: "click" (the click, untimed), "open" (the opening key; first unless placed) and
// "type:X,Y:TEXT" (a click at X,Y, Ctrl+A, then TEXT typed: digits and '.').
//
//   launch_timer [--runs N] [--warmup N] [--click X,Y --watch X,Y,W,H] [--click X,Y --settle MS]
//                [--open-key KEYS --open-title TITLE] [--step STEP]... LABEL=COMMAND...
//
// KEYS are X key names joined by '+', modifiers first: ctrl+i.
//
// Runs interleave the commands so that the machine's drift hits them alike, then prints, per
// command, the median, min and max of each figure, and each command's medians over the first's.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The path goes to execl whole, so it can carry no arguments and is not looked up in PATH.
struct Command {
  std::string label;
  std::string path;
};

struct Launch {
  double mapped = 0;    // ms from exec
  double exposed = 0;   // ms from exec
  double painted = 0;   // ms from exec
  double click = -1;    // ms from the click to the watched area repainted; -1 when not asked
  double settled = -1;  // ms from the click to the last repaint it caused; -1 when not asked
  double opened = -1;   // ms from the opening key to the second window painted; -1 when not asked
  double peakMiB = 0;
};

struct Rect {
  int x, y, width, height;
  // The far edges lie outside: an area at x 0 of width 10 meets damage starting at x 9 but not at
  // x 10.
  bool Intersects(const XRectangle& r) const {
    return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
  }
};

struct Step {
  enum Kind { kClick, kOpen, kType } kind;
  XPoint at{0, 0};        // where a typing step clicks first
  std::string text = {};  // what it types
};

struct Options {
  int runs = 11;
  int warmup = 2;
  std::optional<XPoint> click;
  Rect watch{0, 0, 0, 0};
  int settleMs = 0;  // a click ends after this long without damage on any of the windows timed
  std::string openKey;
  std::string openTitle;
  std::vector<Step> steps;
  std::vector<Command> commands;
};

int IgnoreXErrors(Display*, XErrorEvent*) {
  return 0;
}  // windows vanish as programs end

class Timer {
 public:
  explicit Timer(Display* display) : display_(display) {
    int error = 0;
    int major = 0, minor = 0;
    // X extensions get their event numbers at run time, so the base kept in damageEvent_ is what
    // Run compares event types with. The error bases are not needed and share one variable.
    if (!XDamageQueryExtension(display_, &damageEvent_, &error) ||
        !XTestQueryExtension(display_, &error, &error, &major, &minor)) {
      std::fprintf(stderr, "launch_timer: the display lacks DAMAGE or XTEST\n");
      std::exit(2);
    }
    // Selected on the root so that the creation and mapping of top-level windows are reported. The
    // sync makes the server act on it before the first program starts.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
  }

  std::optional<Launch> Run(const Command& command, const Options& options) {
    Drain();
    RunState run;
    run.start = Clock::now();
    run.first = &command == &options.commands.front();
    run.opens = run.first && !options.openKey.empty();
    run.steps = run.first ? options.steps.size() : 0;
    const pid_t pid = fork();
    if (pid == 0) {
      execl(command.path.c_str(), command.path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    while (!run.done && MillisecondsSince(run.start) < kLaunchTimeoutMs) {
      if (Settled(run, options)) {
        continue;
      }
      if (!NextEvent(options.settleMs > 0 ? 10 : 100)) {
        continue;
      }
      XEvent event;
      XNextEvent(display_, &event);
      Handle(event, run, options);
    }
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.launch.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!run.done) {
      std::fprintf(stderr, "launch_timer: %s showed no painted window in time\n",
                   command.label.c_str());
      return std::nullopt;
    }
    return run.launch;
  }

 private:
  static constexpr double kLaunchTimeoutMs = 15000;

  struct RunState {
    Clock::time_point start;
    bool first = false;        // the command whose click is timed to its watched area
    bool opens = false;        // the command sent the opening key
    std::size_t steps = 0;     // of the options' steps, those this command goes through
    std::size_t nextStep = 0;  // the first not gone through yet
    bool opening = false;      // the opening key sent, the second window not painted yet
    Launch launch;
    Window window = None;
    Window second = None;  // the window the opening key shows
    bool secondExposed = false;
    std::map<Window, unsigned long> watchedFrom;  // our first request's serial per new window
    Clock::time_point keyPressed;
    Clock::time_point clicked;
    std::optional<Clock::time_point> lastDamage;
    bool waitingForClick = false;
    bool done = false;
  };

  void Handle(const XEvent& event, RunState& run, const Options& options) {
    const Window root = DefaultRootWindow(display_);
    if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
        !event.xcreatewindow.override_redirect && (run.window == None || run.opens)) {
      // Watch every new top-level window until one is mapped, and the second one too.
      Watch(event.xcreatewindow.window, run);
    } else if (event.type == MapNotify && event.xmap.event == root &&
               !event.xmap.override_redirect) {
      Mapped(event.xmap, run, options);
    } else if (event.type == Expose && event.xexpose.window == run.window &&
               run.launch.exposed == 0) {
      run.launch.exposed = MillisecondsSince(run.start);
    } else if (event.type == Expose && event.xexpose.window == run.second) {
      run.secondExposed = true;
    } else if (event.type == damageEvent_ + XDamageNotify) {
      Damaged(reinterpret_cast<const XDamageNotifyEvent&>(event), run, options);
    }
  }

  // Asks for the window's Expose and damage, unless asked already; true when newly asked.
  bool Watch(Window window, RunState& run) {
    if (!run.watchedFrom.emplace(window, NextRequest(display_)).second) {
      return false;
    }
    XSelectInput(display_, window, ExposureMask | StructureNotifyMask);
    XDamageCreate(display_, window, XDamageReportRawRectangles);
    return true;
  }

  // A program quick from creating to mapping its window, or a launcher kept waiting, has the
  // window mapped, and so exposed, before the server saw us ask for its Expose.
  static bool ExposedUnseen(const XMapEvent& map, const RunState& run) {
    const auto watched = run.watchedFrom.find(map.window);
    return watched != run.watchedFrom.end() && map.serial < watched->second;
  }

  void Mapped(const XMapEvent& map, RunState& run, const Options& options) {
    if (run.window == None) {
      run.window = map.window;
      run.launch.mapped = MillisecondsSince(run.start);
      if (ExposedUnseen(map, run)) {
        run.launch.exposed = run.launch.mapped;
      }
    } else if (run.opens && run.second == None && map.window != run.window &&
               Title(map.window) == options.openTitle) {
      run.second = map.window;
      run.secondExposed = ExposedUnseen(map, run) || Watch(map.window, run);
    }
  }

  void Damaged(const XDamageNotifyEvent& damage, RunState& run, const Options& options) {
    const bool onSecond = damage.drawable == run.second && run.second != None;
    if ((damage.drawable != run.window && !onSecond) || run.launch.exposed == 0) {
      return;
    }
    if (run.launch.painted == 0) {
      run.launch.painted = MillisecondsSince(run.start);
      GoOn(run, options);
    } else if (run.opening) {
      if (onSecond && run.secondExposed) {
        run.launch.opened = MillisecondsSince(run.keyPressed);
        run.opening = false;
        GoOn(run, options);
      }
    } else if (!run.waitingForClick) {
      return;
    } else if (options.settleMs > 0) {
      run.lastDamage = Clock::now();
    } else if (!run.first) {
      run.done = true;
    } else if (options.watch.Intersects(damage.area)) {
      run.launch.click = MillisecondsSince(run.clicked);
      run.done = true;
    }
  }

  // Ends a settling click once its windows have been quiet long enough, timed at the last repaint.
  static bool Settled(RunState& run, const Options& options) {
    if (!run.waitingForClick || options.settleMs == 0 || !run.lastDamage ||
        MillisecondsSince(*run.lastDamage) < options.settleMs) {
      return false;
    }
    run.launch.settled =
        std::chrono::duration<double, std::milli>(*run.lastDamage - run.clicked).count();
    run.done = true;
    return true;
  }

  // Through the steps left, each after the one before has settled, up to the opening key, whose
  // window is waited for; then the timed click.
  void GoOn(RunState& run, const Options& options) {
    while (run.nextStep < run.steps) {
      const Step& step = options.steps[run.nextStep++];
      Settle();
      if (step.kind == Step::kOpen) {
        PressKeys(run.window, options.openKey);
        run.keyPressed = Clock::now();
        run.opening = true;
        return;
      }
      if (step.kind == Step::kClick) {
        Click(run.window, *options.click);
      } else {
        Type(run.window, step.at, step.text);
      }
    }
    StartClick(run, options);
  }

  void Type(Window window, XPoint at, const std::string& text) {
    Click(window, at);
    Settle();
    PressKeys(window, "ctrl+a");
    for (const char c : text) {
      PressKeys(window, c == '.' ? "period" : std::string(1, c));
    }
  }

  void StartClick(RunState& run, const Options& options) {
    if (!options.click) {
      run.done = true;
      return;
    }
    Settle();
    Click(run.window, *options.click);
    run.clicked = Clock::now();
    run.waitingForClick = true;
  }

  std::string Title(Window window) {
    const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display_, window, name, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
      title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) {
      XFree(data);
    }
    return title;
  }

  // Focuses the window and presses KEYS ("ctrl+i") there: the modifiers in turn, the last key,
  // then lets them go in reverse.
  void PressKeys(Window window, const std::string& keys) {
    std::vector<KeyCode> codes;
    std::istringstream names(keys);
    for (std::string name; std::getline(names, name, '+');) {
      codes.push_back(XKeysymToKeycode(display_, KeySymFor(name)));
    }
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    for (const KeyCode code : codes) {
      XTestFakeKeyEvent(display_, code, True, CurrentTime);
    }
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
      XTestFakeKeyEvent(display_, *code, False, CurrentTime);
    }
    XFlush(display_);
  }

  static KeySym KeySymFor(const std::string& name) {
    static const std::map<std::string, KeySym> modifiers{
        {"ctrl", XK_Control_L}, {"shift", XK_Shift_L}, {"alt", XK_Alt_L}};
    const auto modifier = modifiers.find(name);
    return modifier != modifiers.end() ? modifier->second : XStringToKeysym(name.c_str());
  }

  bool NextEvent(int timeoutMs) {
    // Asked before poll because Xlib may already have read events into its own queue, where the
    // socket no longer shows them. Asked again afterwards because readable bytes need not make up
    // an event, and XNextEvent would then block past the timeout.
    if (XPending(display_) > 0) {
      return true;
    }
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    return poll(&fd, 1, timeoutMs) > 0 && XPending(display_) > 0;
  }

  // Lets the start-up's last paints land, so that only the click's repaint is timed.
  void Settle() {
    const Clock::time_point quiet = Clock::now();
    // The wait is 300 ms in all, however many events arrive, and each of them is discarded.
    while (MillisecondsSince(quiet) < 300) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
      }
      usleep(10000);
    }
  }

  void Click(Window window, XPoint point) {
    int rootX = 0, rootY = 0;
    Window child;
    // XTest moves the pointer in root coordinates, while the point is given relative to the
    // window.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), point.x, point.y, &rootX,
                          &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
  }

  void Drain() {
    // The sync brings in whatever the server sent up to now, so the loop empties more than what
    // was already queued.
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
    }
  }

  Display* display_;
  int damageEvent_ = 0;
};

struct Summary {
  double median, min, max;
};

// Takes a copy because it sorts. The list must not be empty, which Parse ensures by asking for at
// least one run. For 1, 2, 4, 10 the median is (2 + 4) / 2 = 3.
Summary Summarise(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

// The figures of a launch, in the order the table shows them.
std::vector<double> Figures(const Launch& l) {
  return {l.mapped, l.exposed, l.painted, l.peakMiB, l.click, l.settled, l.opened};
}
constexpr std::size_t kPainted = 2, kPeakRss = 3, kClick = 4, kSettled = 5, kOpened = 6;

void PrintSummary(const Summary& s) {
  std::printf(" %7.2f [%6.2f, %6.2f] |", s.median, s.min, s.max);
}

void Print(const Options& options, const std::vector<std::vector<Launch>>& launches) {
  const bool settles = options.click && options.settleMs > 0;
  const bool opens = !options.openKey.empty();
  std::printf("%d runs after %d warm-up, medians [min, max]\n\n", options.runs, options.warmup);
  std::printf("| %-10s | %-24s | %-24s | %-24s | %-24s |", "command", "mapped (ms)", "exposed (ms)",
              "painted (ms)", "peak RSS (MiB)");
  if (options.click) {
    std::printf(" %-24s |", settles ? "click to settled (ms)" : "click to repaint (ms)");
  }
  std::printf(opens ? " %-24s |\n" : "\n", "open to painted (ms)");
  std::vector<std::vector<Summary>> summaries;
  for (std::size_t c = 0; c < launches.size(); ++c) {
    std::vector<std::vector<double>> columns(kOpened + 1);
    for (const Launch& l : launches[c]) {
      const std::vector<double> figures = Figures(l);
      for (std::size_t f = 0; f < figures.size(); ++f) {
        columns[f].push_back(figures[f]);
      }
    }
    summaries.emplace_back();
    for (const std::vector<double>& column : columns) {
      summaries.back().push_back(Summarise(column));
    }
    std::printf("| %-10s |", options.commands[c].label.c_str());
    for (std::size_t f = 0; f < kClick; ++f) {
      const Summary& s = summaries[c][f];
      std::printf(" %7.1f [%6.1f, %6.1f] |", s.median, s.min, s.max);
    }
    if (settles || (options.click && c == 0)) {
      PrintSummary(summaries[c][settles ? kSettled : kClick]);
    } else if (options.click) {
      std::printf(" %-24s |", "");
    }
    if (opens && c == 0) {
      PrintSummary(summaries[c][kOpened]);
    } else if (opens) {
      std::printf(" %-24s |", "");
    }
    std::printf("\n");
  }
  if (summaries.size() > 1) {
    std::printf("\nratio of medians, %s over each other command\n",
                options.commands[0].label.c_str());
    for (std::size_t c = 1; c < summaries.size(); ++c) {
      std::printf("| %-10s |", options.commands[c].label.c_str());
      for (std::size_t f = 0; f <= (settles ? kSettled : kPeakRss); ++f) {
        if (f == kClick) {
          continue;
        }
        std::printf(" %24.3f |", summaries[0][f].median / summaries[c][f].median);
      }
      std::printf("\n");
    }
  }
  if (opens) {
    std::printf("\nopening over %s's own first paint: %.3f\n", options.commands[0].label.c_str(),
                summaries[0][kOpened].median / summaries[0][kPainted].median);
  }
}

// "click", "open" or "type:X,Y:TEXT".
std::optional<Step> ParseStep(const std::string& text) {
  if (text == "click") {
    return Step{Step::kClick};
  }
  if (text == "open") {
    return Step{Step::kOpen};
  }
  Step step{Step::kType};
  char typed[64] = {};
  if (std::sscanf(text.c_str(), "type:%hd,%hd:%63[0-9.]", &step.at.x, &step.at.y, typed) != 3) {
    return std::nullopt;
  }
  step.text = typed;
  return step;
}

std::optional<Options> Parse(int argc, char* argv[]) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--runs" && hasValue) {
      options.runs = std::atoi(argv[++i]);
    } else if (arg == "--warmup" && hasValue) {
      options.warmup = std::atoi(argv[++i]);
    } else if (arg == "--click" && hasValue) {
      short x = 0, y = 0;
      if (std::sscanf(argv[++i], "%hd,%hd", &x, &y) != 2) {
        return std::nullopt;
      }
      options.click = XPoint{x, y};
    } else if (arg == "--settle" && hasValue) {
      options.settleMs = std::atoi(argv[++i]);
    } else if (arg == "--open-key" && hasValue) {
      options.openKey = argv[++i];
    } else if (arg == "--open-title" && hasValue) {
      options.openTitle = argv[++i];
    } else if (arg == "--step" && hasValue) {
      const std::optional<Step> step = ParseStep(argv[++i]);
      if (!step) {
        return std::nullopt;
      }
      options.steps.push_back(*step);
    } else if (arg == "--watch" && hasValue) {
      Rect& r = options.watch;
      if (std::sscanf(argv[++i], "%d,%d,%d,%d", &r.x, &r.y, &r.width, &r.height) != 4) {
        return std::nullopt;
      }
    } else if (const std::size_t equals = arg.find('='); equals != std::string::npos) {
      options.commands.push_back({arg.substr(0, equals), arg.substr(equals + 1)});
    } else {
      return std::nullopt;
    }
  }
  const auto opens = [](const Step& step) { return step.kind == Step::kOpen; };
  const long openSteps = std::count_if(options.steps.begin(), options.steps.end(), opens);
  if (!options.openKey.empty() && openSteps == 0) {
    options.steps.insert(options.steps.begin(), Step{Step::kOpen});
  }
  const bool clicks = std::any_of(options.steps.begin(), options.steps.end(),
                                  [](const Step& step) { return step.kind == Step::kClick; });
  if (options.commands.empty() || options.runs < 1 || options.warmup < 0 || options.settleMs < 0 ||
      options.openKey.empty() != options.openTitle.empty() || openSteps > 1 ||
      (openSteps == 1 && options.openKey.empty()) || (clicks && !options.click)) {
    return std::nullopt;
  }
  return options;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: %s [--runs N] [--warmup N] [--click X,Y --watch X,Y,W,H] "
                 "[--click X,Y --settle MS] [--open-key KEYS --open-title TITLE] "
                 "[--step STEP]... LABEL=COMMAND...\n",
                 argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "launch_timer: cannot open the display (is DISPLAY set?)\n");
    return 2;
  }
  XSetErrorHandler(IgnoreXErrors);
  Timer timer(display);

  std::vector<std::vector<Launch>> launches(options->commands.size());
  for (int run = 0; run < options->warmup + options->runs; ++run) {
    for (std::size_t c = 0; c < options->commands.size(); ++c) {
      const std::optional<Launch> launch = timer.Run(options->commands[c], *options);
      if (!launch) {
        return 1;
      }
      if (run >= options->warmup) {
        launches[c].push_back(*launch);
      }
    }
  }

  Print(*options, launches);
  XCloseDisplay(display);
  return 0;
}
