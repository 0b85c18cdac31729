// Keeps the library non-empty until its first package lands.
