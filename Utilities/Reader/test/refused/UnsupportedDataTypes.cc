// Branch::GetData reads numbers scaled by the unit as double, int and
// unsigned int, and lists of them as std::vector<double> and std::list<double>;
// other number types are refused when compiling, naming the types it takes.
// expect: call to [^ ]*GetData\(long int&\)|call to .GetData.
// expect: call to [^ ]*GetData\(std::vector<int>&\)|call to .GetData.
// expect: call to [^ ]*GetData\(float&\)|call to .GetData.
// expect: std::same_as<T, double> \|\| std::same_as<T, int> \|\| std::same_as<T, unsigned int>
// expect: std::same_as<C, std::vector<double>> \|\| std::same_as<C, std::list<double>>
#include <utl/Branch.h>

#include <vector>

using namespace utl;

long
ReadLong(const Branch& branch) {
  long value = 0;
  branch.GetData(value);
  return value;
}

std::vector<int>
ReadInts(const Branch& branch) {
  std::vector<int> values;
  branch.GetData(values);
  return values;
}

float
GetFloat(const Branch& branch) {
  return branch.Get<float>();
}
