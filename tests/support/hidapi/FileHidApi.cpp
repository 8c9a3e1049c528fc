// A stand-in for the HID library whose device nodes are ordinary files: reads take what a file holds, and writes are
// appended to it. Built a second time with INCOMPLETE, it lacks one entry.
#include <fcntl.h>
#include <unistd.h>

extern "C" {

const char* hid_version_str() { return "files"; }

// Not of the HID library: a variable for the loader's test to read and write.
int file_hidapi_value = 0;

int* hid_open_path(const char* path) {
  const int file = open(path, O_RDWR | O_APPEND);
  return file < 0 ? nullptr : new int(file);
}

void hid_close(int* file) {
  close(*file);
  delete file;
}

int hid_read_timeout(int* file, unsigned char* data, size_t length, int) { return read(*file, data, length); }
int hid_write(int* file, const unsigned char* data, size_t length) { return write(*file, data, length); }
int hid_get_feature_report(int* file, unsigned char* data, size_t length) { return read(*file, data, length); }
int hid_send_feature_report(int* file, const unsigned char* data, size_t length) { return write(*file, data, length); }

#ifndef INCOMPLETE
int hid_get_indexed_string(int*, int, wchar_t*, size_t) { return -1; }
#endif
}
