// Reads a whole log of calls, a file or standard input, and hands its calls over.
//
// The encoding is decided on the whole log: UTF-8 when every byte of it is UTF-8 (a byte
// order mark at its start is allowed and skipped), else Shift-JIS. Without a home region, the
// region is the one of most calls. Neither is known for certain before the end, so the calls
// are first read in the encoding the first block tells (a first block that is not UTF-8
// settles it) and handed over for the region given or the one of most of the first calls;
// when the whole log says otherwise, which a log of a person's calls seldom does, they are
// read and handed over again from the start, the receiver beginning anew. A log that can be
// read again from where it began (a file, also on standard input) is rewound; any other (a
// pipe, a terminal) is copied to a temporary file as it is first read, and the copy is read.
// Memory stays the same whatever the log's length.
//
// A log that cannot be read gives the fault of its first bad record, and the receiver may
// have been handed the calls before it: whoever writes what the calls add up to does so only
// after the whole log was read.
#pragma once

#include <cstdio>
#include <optional>

#include "call_log/call_reader.h"
#include "call_log/log_fault.h"
#include "geography/geography.h"
#include "tariff/logged_call.h"

namespace tarivo {

// Receives the calls of a log: refers to anything with the two operations
//   void begin(Region region)           before the first call, with the home region; again
//                                       (forgetting the calls before) when the log is read
//                                       again
//   void add(const LoggedCall& call)    each call
// and passes them on. (It calls through plain function pointers, which keeps the program
// free of the C++ run-time library that virtual functions would bring in.)
class CallReceiver {
 public:
  template <typename Receiver>
  explicit CallReceiver(Receiver& receiver)
      : receiver_(&receiver),
        begin_([](void* target, Region region) { static_cast<Receiver*>(target)->begin(region); }),
        add_([](void* target, const LoggedCall& call) {
          static_cast<Receiver*>(target)->add(call);
        }) {}

  void begin(Region region) const { begin_(receiver_, region); }
  void add(const LoggedCall& call) const { add_(receiver_, call); }

 private:
  void* receiver_;
  void (*begin_)(void*, Region);
  void (*add_)(void*, const LoggedCall&);
};

struct LogReading {
  LogFault fault;  // any() when the log could not be read
  Region region = Region::Hokkaido;
  bool regionInferred = false;  // the region was not given, but found from the calls
  LogEncoding encoding = LogEncoding::Utf8;
};

// Reads the log of the file `fileName`, or of `standardInput` when the name is "-". With
// no `region`, the home region is the one whose menu entry lists the calling prefecture of
// most calls (of equal counts, the one the menu lists first). The log is read in blocks of
// its own: the stream read (the file opened, or `standardInput`) is made unbuffered.
LogReading readCallLog(const char* fileName, std::FILE* standardInput, std::optional<Region> region,
                       CallReceiver receiver);

// The region whose menu entry lists the calling prefectures of most calls, counted by
// prefecture; of equal counts the one the menu lists first.
Region regionOfMostCalls(const std::array<std::uint64_t, PrefectureCount>& callsFrom);

}  // namespace tarivo
