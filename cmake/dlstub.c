/* Link-time stand-in for the loader's libdl.so.2: the three names under the
   symbol versions dynamic programs import. Programs never load this file;
   at run time the system's libdl.so.2 answers. */
void dlopen(void) {}
void dlsym(void) {}
void dlclose(void) {}
