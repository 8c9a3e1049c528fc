#pragma once

/// Every wait of the link, in milliseconds.
struct LinkTimes {
  // How long a request waits for its reply before it is written again or given up.
  int UsbHandshake = 100;
  int NetHandshake = 4000;
  int ComHandshake = 1000;
  int Reply = 5000;
  int LongReply = 10000;         // while the device writes its memory
  int KeepAliveReply = 5000;     // from the first keep-alive on
  int ComKeepAliveReply = 2000;  // the same on a serial port

  int KeepAliveInterval = 2000;
  int LevelPoll = 300;
  int HidReadSlice = 100;  // how soon the thread that reads USB reports sees that it should stop
  int WorkerEnd = 5000;    // how long closing a transport waits for its thread

  // Delays.
  int StartConnect = 300;
  int Disconnect = 300;
  int LockPrompt = 1000;
  int ProgressShow = 100;
  int ScanStep = 100;

  // How long the scan gives one candidate.
  int Watchdog = 6000;
  int ComWatchdog = 10000;
};
