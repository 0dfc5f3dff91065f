#ifndef _utl_Singleton_h_
#define _utl_Singleton_h_

// Process-wide single instances. A class T derives from Singleton<T> (destroyed
// at exit, in reverse order of creation) or LeakingSingleton<T> (never
// destroyed, so it stays usable while other statics are torn down), befriends
// its base and keeps its own constructors private.

namespace utl {

  template<class T>
  class Singleton {
  public:
    static T&
    GetInstance()
    {
      static T instance;
      return instance;
    }

  protected:
    Singleton() = default;
    ~Singleton() = default;

  private:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
  };


  template<class T>
  class LeakingSingleton {
  public:
    static T&
    GetInstance()
    {
      static T* const instance = new T;
      return *instance;
    }

  protected:
    LeakingSingleton() = default;
    ~LeakingSingleton() = default;

  private:
    LeakingSingleton(const LeakingSingleton&) = delete;
    LeakingSingleton& operator=(const LeakingSingleton&) = delete;
  };

}

#endif
