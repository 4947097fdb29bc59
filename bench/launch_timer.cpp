// Times how long programs take to show their first window on an X display (an Xvfb), as a user
// waits for it: from the exec to the first top-level window mapped, exposed and painted, and
// the peak memory of the process. Optionally also a click on each program's window, and for the
// first the time until a given area of it is repainted.
//
//   launch_timer [--runs N] [--warmup N] [--click X,Y --watch X,Y,W,H] LABEL=COMMAND...
//
// Runs interleave the commands so that the machine's drift hits them alike, then prints, per
// command, the median, min and max of each figure, and each command's medians over the first's.
#include <X11/Xlib.h>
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
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Command {
  std::string label;
  std::string path;
};

struct Launch {
  double mapped = 0;   // ms from exec
  double exposed = 0;  // ms from exec
  double painted = 0;  // ms from exec
  double click = -1;   // ms from the click to the watched area repainted; -1 when not asked
  double peakMiB = 0;
};

struct Rect {
  int x, y, width, height;
  bool Intersects(const XRectangle& r) const {
    return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
  }
};

struct Options {
  int runs = 11;
  int warmup = 2;
  std::optional<XPoint> click;
  Rect watch{0, 0, 0, 0};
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
    if (!XDamageQueryExtension(display_, &damageEvent_, &error) ||
        !XTestQueryExtension(display_, &error, &error, &major, &minor)) {
      std::fprintf(stderr, "launch_timer: the display lacks DAMAGE or XTEST\n");
      std::exit(2);
    }
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
  }

  std::optional<Launch> Run(const Command& command, const Options& options) {
    Drain();
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      execl(command.path.c_str(), command.path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    Launch launch;
    Window window = None;
    std::map<Window, unsigned long> watchedFrom;  // our first request's serial per new window
    Clock::time_point clicked;
    bool waitingForClick = false;
    // The others are clicked at the same place too, and end at their first repaint after it, so
    // that every peak memory is taken over the same life: started, settled, clicked, repainted.
    const bool timesClick = &command == &options.commands.front();
    bool done = false;
    while (!done && MillisecondsSince(start) < kLaunchTimeoutMs) {
      if (!NextEvent(100)) {
        continue;
      }
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display_) &&
          !event.xcreatewindow.override_redirect && window == None) {
        // Watch every new top-level window until one is mapped.
        watchedFrom[event.xcreatewindow.window] = NextRequest(display_);
        XSelectInput(display_, event.xcreatewindow.window, ExposureMask | StructureNotifyMask);
        XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
      } else if (event.type == MapNotify && window == None &&
                 event.xmap.event == DefaultRootWindow(display_) && !event.xmap.override_redirect) {
        window = event.xmap.window;
        launch.mapped = MillisecondsSince(start);
        // A program quick from creating to mapping its window, or a launcher kept waiting, has
        // the window mapped, and so exposed, before the server saw us ask for its Expose.
        const auto watched = watchedFrom.find(window);
        if (watched != watchedFrom.end() && event.xmap.serial < watched->second) {
          launch.exposed = launch.mapped;
        }
      } else if (event.type == Expose && event.xexpose.window == window && launch.exposed == 0) {
        launch.exposed = MillisecondsSince(start);
      } else if (event.type == damageEvent_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (damage.drawable != window || launch.exposed == 0) {
          continue;
        }
        if (launch.painted == 0) {
          launch.painted = MillisecondsSince(start);
          if (!options.click) {
            done = true;
          } else {
            Settle();
            Click(window, *options.click);
            clicked = Clock::now();
            waitingForClick = true;
          }
        } else if (waitingForClick && !timesClick) {
          done = true;
        } else if (waitingForClick && options.watch.Intersects(damage.area)) {
          launch.click = MillisecondsSince(clicked);
          done = true;
        }
      }
    }
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    launch.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!done) {
      std::fprintf(stderr, "launch_timer: %s showed no painted window in time\n",
                   command.label.c_str());
      return std::nullopt;
    }
    return launch;
  }

 private:
  static constexpr double kLaunchTimeoutMs = 15000;

  bool NextEvent(int timeoutMs) {
    if (XPending(display_) > 0) {
      return true;
    }
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    return poll(&fd, 1, timeoutMs) > 0 && XPending(display_) > 0;
  }

  // Lets the start-up's last paints land, so that only the click's repaint is timed.
  void Settle() {
    const Clock::time_point quiet = Clock::now();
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
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), point.x, point.y, &rootX,
                          &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
  }

  void Drain() {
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

Summary Summarise(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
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
  if (options.commands.empty() || options.runs < 1 || options.warmup < 0) {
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
                 "LABEL=COMMAND...\n",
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

  std::printf("%d runs after %d warm-up, medians [min, max]\n\n", options->runs, options->warmup);
  std::printf("| %-10s | %-24s | %-24s | %-24s | %-24s |", "command", "mapped (ms)", "exposed (ms)",
              "painted (ms)", "peak RSS (MiB)");
  std::printf(options->click ? " %-24s |\n" : "\n", "click to repaint (ms)");
  std::vector<std::vector<Summary>> summaries;
  for (std::size_t c = 0; c < launches.size(); ++c) {
    std::vector<double> mapped, exposed, painted, rss, click;
    for (const Launch& l : launches[c]) {
      mapped.push_back(l.mapped);
      exposed.push_back(l.exposed);
      painted.push_back(l.painted);
      rss.push_back(l.peakMiB);
      click.push_back(l.click);
    }
    summaries.push_back({Summarise(mapped), Summarise(exposed), Summarise(painted), Summarise(rss),
                         Summarise(click)});
    std::printf("| %-10s |", options->commands[c].label.c_str());
    for (std::size_t f = 0; f < 4; ++f) {
      const Summary& s = summaries[c][f];
      std::printf(" %7.1f [%6.1f, %6.1f] |", s.median, s.min, s.max);
    }
    if (options->click) {
      const Summary& s = summaries[c][4];
      if (c == 0) {
        std::printf(" %7.2f [%6.2f, %6.2f] |", s.median, s.min, s.max);
      } else {
        std::printf(" %-24s |", "");
      }
    }
    std::printf("\n");
  }
  if (summaries.size() > 1) {
    std::printf("\nratio of medians, %s over each other command\n",
                options->commands[0].label.c_str());
    for (std::size_t c = 1; c < summaries.size(); ++c) {
      std::printf("| %-10s |", options->commands[c].label.c_str());
      for (std::size_t f = 0; f < 4; ++f) {
        std::printf(" %24.3f |", summaries[0][f].median / summaries[c][f].median);
      }
      std::printf("\n");
    }
  }
  XCloseDisplay(display);
  return 0;
}
