#include "app/App.h"

int main(int argc, char** argv) { return spider::app::Main(argc, argv); }
