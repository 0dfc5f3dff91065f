/*
 * Checks the iteration over a shower file through ShowerParticleList and ShowerParticleIterator,
 * with MemoryReader standing in for a real file. The reader has one position and one buffer, so
 * iterators over it are not independent: starting a new pass rewinds the file for the others, and
 * advancing one replaces the particle that its copies show. The reader counts rewinds and
 * coordinate computations, which lets the tests check how often the library calls it.
 */
#include <LogCaptureTest.h>
#include <gtest/gtest.h>
#include <utl/CoordinateSystem.h>
#include <utl/Particle.h>
#include <utl/ShowerParticleIterator.h>
#include <utl/ShowerParticleList.h>
#include <utl/TovraException.h>
#include <utl/VShowerFileParticleIterator.h>

#include <iterator>
#include <numeric>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using namespace utl;
using std::string;
using std::vector;

namespace {

  // Input iterators promise a single pass, which is what iterators sharing one file position can
  // keep.
  static_assert(std::is_same_v<std::iterator_traits<ShowerParticleIterator>::iterator_category,
                               std::input_iterator_tag>);
  static_assert(std::is_same_v<std::iterator_traits<ShowerParticleIterator>::value_type, Particle>);

  // A truncated or damaged file, as a reader reports it.
  class BadFileException : public IOFailureException {
  public:
    using IOFailureException::IOFailureException;
  };

  // A reader over particles in memory whose kinetic energies are 1, 2, 3 ...
  // eV. Like a file reader it hands out one buffer that the next particle
  // replaces; with a fault position it throws when asked for that particle.
  class MemoryReader : public VShowerFileParticleIterator {
  public:
    // The default of -1 matches no position, so such a reader does not fail. Particle i sits at x
    // = i and time i with energy i + 1, which makes it recognisable in the checks.
    explicit MemoryReader(const unsigned int n, const int failAt = -1) : fFailAt(failAt) {
      const auto root = CoordinateTransformer::GetRootCoordinateSystem();
      for (unsigned int i = 0; i < n; ++i)
        fParticles.emplace_back(Particle::eMuon, Particle::eShower, Point(i, 0, 0, root),
                                Vector(0, 0, -1, root), TimeInterval(i), 1, i + 1);
    }

    Particle*
    GetOneParticle() override {
      // Checked before the end of the data, so a fault placed just behind the last particle would
      // be thrown instead of reporting the end.
      if (int(fNext) == fFailAt) throw BadFileException("truncated record");
      // The position stays where it is, so further calls keep returning null until a rewind.
      if (fNext == fParticles.size()) return nullptr;
      // Assigning to an optional that already holds a value keeps the address, so pointers handed
      // out earlier stay usable but show the new particle.
      fBuffer = fParticles[fNext++];
      return &*fBuffer;
    }

    void
    Rewind() override {
      ++fRewinds;
      // The buffer is left alone; it changes at the next read.
      fNext = 0;
    }

    CoordinateSystemPtr
    ComputeExternalShowerCoordinateSystem(const CoordinateSystemPtr& coreCS) override {
      // Counted, and the argument kept, so that CoreSystemIsPassedToTheReader can check what
      // arrived and how often.
      ++fComputations;
      fCoreCS = coreCS;
      fExternalCS = CoordinateSystem::RotationZ(1, coreCS);
      return fExternalCS;
    }

    vector<Particle> fParticles;
    std::optional<Particle> fBuffer;
    unsigned int fNext = 0;
    int fFailAt;
    int fRewinds = 0;
    int fComputations = 0;
    CoordinateSystemPtr fCoreCS;
    CoordinateSystemPtr fExternalCS;
  };

  // the kinetic energies from begin to end
  vector<double>
  Energies(const ShowerParticleList& list) {
    vector<double> energies;
    // Makes one full pass, which rewinds the reader once.
    for (auto it = list.ParticlesBegin(); it != list.ParticlesEnd(); ++it)
      energies.push_back(it->GetKineticEnergy());
    return energies;
  }

  // Runs the callable and returns the message of the InvalidIteratorException it throws.
  // Exceptions of other types pass through to the test.
  template <class F>
  string
  InvalidIterator(F f) {
    try {
      f();
    } catch (const InvalidIteratorException& e) {
      return e.GetMessage();
    }
    return "";
  }

  class ShowerParticleIteratorTest : public LogCaptureTest {};

  TEST_F(ShowerParticleIteratorTest, IteratesEveryParticleOnce) {
    const struct {
      unsigned int fSize;
      vector<double> fEnergies;
    } cases[] = {{0, {}}, {1, {1}}, {3, {1, 2, 3}}, {7, {1, 2, 3, 4, 5, 6, 7}}};
    for (const auto& c : cases) {
      MemoryReader reader(c.fSize);
      const ShowerParticleList list(&reader);
      EXPECT_EQ(Energies(list), c.fEnergies) << c.fSize;
      // ParticlesBegin rewinds, while ParticlesEnd, called before each step of the loop, must
      // leave the file alone. For three particles that makes four calls of ParticlesEnd and still
      // one rewind.
      EXPECT_EQ(reader.fRewinds, 1) << c.fSize;
    }
  }

  TEST_F(ShowerParticleIteratorTest, AnEmptyFileGivesAnEmptyRange) {
    MemoryReader reader(0);
    const ShowerParticleList list(&reader);
    EXPECT_TRUE(list.ParticlesBegin() == list.ParticlesEnd());
    EXPECT_FALSE(list.ParticlesBegin() != list.ParticlesEnd());
    // One rewind for each of the two ParticlesBegin calls above.
    EXPECT_EQ(reader.fRewinds, 2);
  }

  TEST_F(ShowerParticleIteratorTest, WorksWithStandardAlgorithms) {
    MemoryReader reader(4);
    const ShowerParticleList list(&reader);
    const double sum =
        std::accumulate(list.ParticlesBegin(), list.ParticlesEnd(), 0.0,
                        [](const double s, const Particle& p) { return s + p.GetKineticEnergy(); });
    EXPECT_EQ(sum, 10);
  }

  TEST_F(ShowerParticleIteratorTest, ListWithoutReaderIsEmpty) {
    // The list holds a pointer to a reader owned elsewhere, and null is allowed. Passing a core
    // system to such a list must then do nothing.
    ShowerParticleList list(nullptr);
    EXPECT_TRUE(list.ParticlesBegin() == list.ParticlesEnd());
    list.SetCoreLocalCoordinateSystem(CoordinateTransformer::GetRootCoordinateSystem());

    MemoryReader reader(2);
    // The reader can be exchanged at any time between passes, and setting null makes the list
    // empty again.
    list.SetFileInterface(&reader);
    EXPECT_EQ(Energies(list), vector<double>({1, 2}));
    list.SetFileInterface(nullptr);
    EXPECT_TRUE(Energies(list).empty());
  }

  TEST_F(ShowerParticleIteratorTest, EveryBeginStartsTheFileAgain) {
    MemoryReader reader(3);
    const ShowerParticleList list(&reader);
    auto it = list.ParticlesBegin();
    ++it;
    // The temporary iterator rewinds the file and reads the first particle, although the earlier
    // iterator had moved on to the second.
    EXPECT_EQ(list.ParticlesBegin()->GetKineticEnergy(), 1);
    EXPECT_EQ(reader.fRewinds, 2);
    EXPECT_EQ(Energies(list), vector<double>({1, 2, 3}));
  }

  TEST_F(ShowerParticleIteratorTest, TheEndCannotBeDereferencedNorPassed) {
    MemoryReader reader(3);
    const ShowerParticleList list(&reader);
    auto it = list.ParticlesBegin();
    ++it;
    ++it;
    // The third increment gets null from the reader, which turns the iterator into the end.
    ++it;
    ASSERT_TRUE(it == list.ParticlesEnd());
    const string deref = "Dereferencing invalid ShowerParticleIterator";
    const string incr = "Incrementing invalid ShowerParticleIterator";
    EXPECT_EQ(InvalidIterator([&] { *it; }), deref);
    // The arrow operator has to make the same check as the star.
    EXPECT_EQ(InvalidIterator([&] { it->GetType(); }), deref);
    EXPECT_EQ(InvalidIterator([&] { *list.ParticlesEnd(); }), deref);
    EXPECT_EQ(InvalidIterator([&] { ++it; }), incr);
    EXPECT_EQ(InvalidIterator([&] { it++; }), incr);
    EXPECT_EQ(InvalidIterator([] {
                // An iterator without a reader is an end iterator from the start.
                ShowerParticleIterator end(nullptr);
                ++end;
              }),
              incr);
    // no log line: a misused iterator is the caller's error, thrown only
    EXPECT_EQ(GetLog(), "");
  }

  TEST_F(ShowerParticleIteratorTest, PostIncrementKeepsThePreviousParticle) {
    // the reader overwrites its one buffer, which the iterator's old state
    // must not show
    MemoryReader reader(3);
    const ShowerParticleList list(&reader);
    auto it = list.ParticlesBegin();
    // Taken before the increment to compare with the result of the post-increment, which holds a
    // particle of its own.
    const ShowerParticleIterator plainCopy = it;
    const ShowerParticleIterator before = it++;
    // the kept particle changes what is shown, not how the state compares
    EXPECT_TRUE(before == plainCopy);
    EXPECT_FALSE(before != plainCopy);
    // The buffer already holds the second particle here, so the value 1 can come only from a copy
    // kept by the post-increment.
    EXPECT_EQ(before->GetKineticEnergy(), 1);
    EXPECT_EQ((*before).GetTime().GetInterval(), 0);
    EXPECT_EQ(it->GetKineticEnergy(), 2);
    // The usual idiom for input iterators: it yields the old particle, energy 2, while the
    // iterator moves on to 3.
    EXPECT_EQ((*it++).GetKineticEnergy(), 2);
    EXPECT_EQ(it->GetKineticEnergy(), 3);
    // past the last particle the old state still holds it
    const ShowerParticleIterator last = it++;
    EXPECT_TRUE(it == list.ParticlesEnd());
    EXPECT_EQ(last->GetKineticEnergy(), 3);
    // and its copies share the kept particle
    const ShowerParticleIterator copy = last;
    // Equal addresses show that copying the iterator does not copy the kept particle again.
    EXPECT_EQ(&*copy, &*last);
  }

  TEST_F(ShowerParticleIteratorTest, CopiesDriveTheSameReader) {
    MemoryReader reader(3);
    const ShowerParticleList list(&reader);
    auto a = list.ParticlesBegin();
    auto b = a;
    EXPECT_TRUE(a == b);
    // Reads the second particle into the buffer that b points to as well.
    ++a;
    // b keeps its current particle pointer (here the reader's buffer)
    EXPECT_EQ(&*b, &*a);
    // Continues from the shared position and so gets the third particle, not the second. The next
    // increment of a then finds the end.
    ++b;
    // a and b read the file in turn
    EXPECT_EQ(b->GetKineticEnergy(), 3);
    ++a;
    EXPECT_TRUE(a == list.ParticlesEnd());
  }

  TEST_F(ShowerParticleIteratorTest, ReaderFailuresComeOutUnchanged) {
    const struct {
      // Position of the failing read, counted from 0. With 0 the exception already leaves
      // ParticlesBegin, which reads the first particle; with 3, three particles come out first.
      int fFailAt;
      vector<double> fBefore;
    } cases[] = {{0, {}}, {1, {1}}, {3, {1, 2, 3}}};
    for (const auto& c : cases) {
      MemoryReader reader(5, c.fFailAt);
      const ShowerParticleList list(&reader);
      // Declared outside the try block so that the particles seen before the failure can still be
      // compared.
      vector<double> seen;
      try {
        for (auto it = list.ParticlesBegin(); it != list.ParticlesEnd(); ++it)
          seen.push_back(it->GetKineticEnergy());
        ADD_FAILURE() << "no failure at " << c.fFailAt;
      } catch (const BadFileException& e) {
        EXPECT_EQ(e.GetMessage(), "truncated record");
      }
      EXPECT_EQ(seen, c.fBefore) << c.fFailAt;
    }

    MemoryReader reader(5, 2);
    // The list is a temporary that is gone after this statement. The iterator goes on working
    // because it depends on the reader, not on the list.
    auto it = ShowerParticleList(&reader).ParticlesBegin();
    ++it;
    // The increment asks for position 2, the faulty one; the post-increment form must let the
    // exception through as well.
    EXPECT_THROW(it++, BadFileException);
  }

  TEST_F(ShowerParticleIteratorTest, CoreSystemIsPassedToTheReader) {
    MemoryReader reader(1);
    ShowerParticleList list(&reader);
    const auto core = CoordinateSystem::Translation(
        Vector(1, 2, 3, CoordinateTransformer::GetRootCoordinateSystem()),
        CoordinateTransformer::GetRootCoordinateSystem());
    // Reaches the reader through the list, which passes the core system on for the reader to
    // derive its own from.
    list.SetCoreLocalCoordinateSystem(core);
    EXPECT_EQ(reader.fComputations, 1);
    EXPECT_EQ(reader.fCoreCS, core);
    const CoordinateSystemPtr external = reader.GetExternalShowerCoordinateSystem();
    ASSERT_TRUE(external);
    EXPECT_EQ(external, reader.fExternalCS);
    // A second request gives the stored system, and the count below shows that nothing was
    // computed again.
    EXPECT_EQ(reader.GetExternalShowerCoordinateSystem(), external);
    EXPECT_EQ(reader.fComputations, 1);
  }

  TEST_F(ShowerParticleIteratorTest, ExternalSystemMustBeSetBeforeUse) {
    const string text =
        "Cannot get External Shower Coordinate system in shower particle iterator - not set";
    MemoryReader reader(1);
    try {
      // No core system has been passed to this reader yet, so there is nothing to return.
      reader.GetExternalShowerCoordinateSystem();
      ADD_FAILURE() << "no exception";
    } catch (const IOFailureException& e) {
      EXPECT_EQ(e.GetMessage(), text);
    }
    // Unlike the misuse of an iterator, this failure is logged as well as thrown.
    EXPECT_EQ(GetLog(), text + "\n");
  }

}  // namespace
