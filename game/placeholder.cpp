// Keeps the library non-empty until its first subsystem lands.
