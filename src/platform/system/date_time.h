#pragma once

#include <optional>

namespace velorin {

struct Date {
  int year = 1;
  int month = 1;
  int day = 1;
};

struct Time {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// A day, a time of day, or both.
struct DateTime {
  std::optional<Date> date;
  std::optional<Time> time;
};

}  // namespace velorin
