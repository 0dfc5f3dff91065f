#include <utl/ErrorLogger.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>

#include <iostream>

int
main()
{
  utl::ErrorLogger::GetInstance().SetStream(std::cout);
  INFO("the installed library logs");
  try {
    throw utl::OutOfBoundException("and throws");
  } catch (const utl::TovraException& e) {
    std::cout << e.GetExceptionName() << ": " << e.what() << '\n';
  }
  std::cout << "1 MHz = " << utl::MHz << " internal units\n";
  return 0;
}
