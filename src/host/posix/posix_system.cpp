/*
 * Supplies number and date formats, the clock, settings and program starts from the system. The
 * locale is built once, in the constructor, as an object of its own, so the process-wide locale
 * stays as it is. DateTimeText takes that locale's patterns, puts in the full year, and formats in
 * wide characters before making a narrow string.
 */
#include "host/posix/posix_system.h"

#include <langinfo.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <iostream>
#include <new>
#include <utility>

#include "host/posix/programs.h"
#include "platform/system/text.h"

namespace velorin::host {

// One category at a time: a missing locale for another one must not cost the user this one.
class PosixSystem::Locale {
 public:
  Locale() : locale_{newlocale(LC_ALL_MASK, "C", nullptr)} {
    if (locale_ == nullptr) throw std::bad_alloc{};
    for (const int category : {LC_NUMERIC_MASK, LC_TIME_MASK}) {
      // newlocale takes over its base on success but leaves it alone on failure, so `locale_`
      // stays valid and is freed once either way.
      if (locale_t changed = newlocale(category, "", locale_)) locale_ = changed;
    }
  }
  Locale(const Locale&) = delete;
  Locale& operator=(const Locale&) = delete;
  ~Locale() { freelocale(locale_); }

  std::string Item(nl_item item) const { return nl_langinfo_l(item, locale_); }

  // The wide forms are the same whatever the locale's own encoding.
  std::wstring WideItem(nl_item item) const {
    // For these items glibc returns wide text behind a char pointer.
    return reinterpret_cast<const wchar_t*>(nl_langinfo_l(item, locale_));
  }

  std::string Format(const std::wstring& format, const std::tm& time) const {
    std::array<wchar_t, 256> wide{};
    // A result that does not fit gives length 0, and so an empty text.
    const std::size_t length = wcsftime_l(wide.data(), wide.size(), format.c_str(), &time, locale_);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) AppendCharacter(text, static_cast<char32_t>(wide[i]));
    return text;
  }

 private:
  locale_t locale_;
};

namespace {

// Many locales drop the century, which a field's value cannot do without.
std::wstring WithFullYear(std::wstring date_format) {
  // %d.%m.%y becomes %d.%m.%Y; a format without %y is left alone.
  const std::size_t year = date_format.find(L"%y");
  if (year != std::wstring::npos) date_format[year + 1] = L'Y';
  return date_format;
}

}  // namespace

void PrintError(std::string_view program, std::string_view message) noexcept {
  std::cerr << program << ": ";
  for (const char character : message) {
    // Where char is signed, the bytes of non-ASCII UTF-8 text are negative and would turn into
    // spaces without the cast. Line breaks do turn into spaces, which keeps the message on one
    // line.
    std::cerr.put(static_cast<unsigned char>(character) < ' ' ? ' ' : character);
  }
  std::cerr << '\n';
}

PosixSystem::PosixSystem(std::string program)
    : program_{std::move(program)}, locale_{std::make_shared<Locale>()} {}

void PosixSystem::StartProgram(std::string_view program, const std::string& argument) {
  StartDetached(ForThisDesktop(program, argument));
}

std::string PosixSystem::DecimalSeparator() const { return locale_->Item(RADIXCHAR); }

std::string PosixSystem::DateTimeText(const DateTime& value) const {
  const Date date = value.date.value_or(Date{});
  const Time time = value.time.value_or(Time{});
  std::tm fields{.tm_sec = time.second,
                 .tm_min = time.minute,
                 .tm_hour = time.hour,
                 .tm_mday = date.day,
                 .tm_mon = date.month - 1,
                 .tm_year = date.year - 1900};
  // Fills in the weekday, which some locales print. A value has no time zone to print.
  timegm(&fields);
  // Set after timegm, which writes both of these fields itself.
  fields.tm_zone = "";
  fields.tm_isdst = -1;
  // A value with only a date or only a time leaves the space at one end, for Trim to remove.
  const std::wstring format = (value.date ? WithFullYear(locale_->WideItem(_NL_WD_FMT)) : L"") +
                              L" " + (value.time ? locale_->WideItem(_NL_WT_FMT) : L"");
  return std::string{Trim(locale_->Format(format, fields))};
}

DateTime PosixSystem::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 100 and 2 mean March 2000.
  return {Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
          Time{local.tm_hour, local.tm_min, local.tm_sec}};
}

std::optional<std::string> PosixSystem::Setting(std::string_view name) const {
  // Copied because a view need not end in the zero that getenv relies on.
  const char* value = std::getenv(std::string{name}.c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

}  // namespace velorin::host
