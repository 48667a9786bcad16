/* A shared object that is not a screen driver. */
int not_a_driver(void) { return 42; }
