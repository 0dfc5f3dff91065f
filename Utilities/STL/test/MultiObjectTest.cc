#include <utl/MultiObject.h>
#include <utl/MultiObject_imp.h>

#include <utl/ErrorLogger.h>
#include <utl/TovraException.h>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// A small element type that counts its live instances, so that every deletion
// (and every missing or double one) shows.
namespace multiobjecttest {

  struct Probe {
    explicit Probe(const int value = 0) : fValue(value) { ++fgLive; }
    Probe(const Probe& p) : fValue(p.fValue) { ++fgLive; }
    ~Probe() { --fgLive; }
    bool operator==(const Probe& p) const { return fValue == p.fValue; }

    int fValue;
    static int fgLive;
  };

  int Probe::fgLive = 0;


  class LabeledProbe : public utl::LabeledObject<Probe> {
  public:
    LabeledProbe(const int label, Probe& p) : utl::LabeledObject<Probe>(label, p) { }
    LabeledProbe(const std::pair<int, Probe*> p) : utl::LabeledObject<Probe>(p) { }
    Probe& GetProbe() { return GetObject(); }
    const Probe& GetProbe() const { return GetObject(); }
  };


  // The container is a base only; a collection publishes its editing operations.
  class ProbeSet : public utl::MultiObject<Probe, LabeledProbe> {
  public:
    using MultiObject::AddObject;
    using MultiObject::GetObject;
    using MultiObject::RemoveObject;
  };


  // A template element type, for the readable name in messages.
  template<class T>
  struct Box {
    bool operator==(const Box&) const { return true; }
  };

  class LabeledBox : public utl::LabeledObject<Box<int>> {
  public:
    LabeledBox(const int label, Box<int>& b) : utl::LabeledObject<Box<int>>(label, b) { }
    LabeledBox(const std::pair<int, Box<int>*> p) : utl::LabeledObject<Box<int>>(p) { }
  };

  class BoxSet : public utl::MultiObject<Box<int>, LabeledBox> {
  public:
    using MultiObject::GetObject;
    using MultiObject::RemoveObject;
  };

}

MULTIOBJECT_INST(multiobjecttest::Probe, multiobjecttest::LabeledProbe);
MULTIOBJECT_INST(multiobjecttest::Box<int>, multiobjecttest::LabeledBox);

using namespace multiobjecttest;
using utl::ErrorLogger;
using utl::NonExistentComponentException;

namespace {

  class MultiObjectTest : public testing::Test {
  protected:
    void
    SetUp()
      override
    {
      Sink().str("");
      auto& log = ErrorLogger::GetInstance();
      log.SetStream(Sink());
      log.SetVerbosity(utl::Verbosity::eSeverity);
      fLiveBefore = Probe::fgLive;
    }

    // Back to standard error for the tests that capture it.
    void
    TearDown()
      override
    {
      ErrorLogger::GetInstance().SetVerbosity(utl::Verbosity::eFileInfo);
      ErrorLogger::GetInstance().SetStream(std::cerr);
    }

    // The logger keeps the stream's address, so the stream outlives every test.
    static std::ostringstream&
    Sink()
    {
      static std::ostringstream sink;
      return sink;
    }

    static std::string Log() { return Sink().str(); }

    int Live() const { return Probe::fgLive - fLiveBefore; }

    static std::vector<std::pair<int, int>>
    Entries(const ProbeSet& set)
    {
      std::vector<std::pair<int, int>> entries;
      for (auto it = set.Begin(); it != set.End(); ++it)
        entries.emplace_back(it->GetLabel(), it->GetProbe().fValue);
      return entries;
    }

    int fLiveBefore = 0;
  };

  typedef std::vector<std::pair<int, int>> Entries_t;


  TEST_F(MultiObjectTest, NewContainerIsEmpty)
  {
    ProbeSet set;
    const ProbeSet& cset = set;
    EXPECT_EQ(set.GetNLabels(), 0u);
    for (const int label : { -1, 0, 1, 42 })
      EXPECT_FALSE(set.HasLabel(label)) << "label " << label;
    EXPECT_TRUE(set.Begin() == set.End());
    EXPECT_TRUE(cset.Begin() == cset.End());
  }


  TEST_F(MultiObjectTest, IteratesInAscendingLabelOrder)
  {
    ProbeSet set;
    set.AddObject(new Probe(50), 5);
    set.AddObject(new Probe(-30), -3);
    set.AddObject(new Probe(20), 2);
    EXPECT_EQ(Entries(set), (Entries_t{ { -3, -30 }, { 2, 20 }, { 5, 50 } }));
    EXPECT_EQ(set.GetNLabels(), 3u);
    EXPECT_TRUE(set.HasLabel(-3));
    EXPECT_FALSE(set.HasLabel(3));
  }


  TEST_F(MultiObjectTest, ViewsGiveAccessToTheHeldObjects)
  {
    ProbeSet set;
    set.AddObject(Probe(1), 7);
    for (auto it = set.Begin(); it != set.End(); ++it)
      it->GetProbe().fValue = 11;
    EXPECT_EQ(set.GetObject(7).fValue, 11);
    const LabeledProbe view = *set.Begin();
    EXPECT_EQ(&view.GetProbe(), &set.GetObject(7));
    EXPECT_TRUE(view == *set.Begin());
  }


  TEST_F(MultiObjectTest, AddingUnderAHeldLabelReplacesAndDeletes)
  {
    ProbeSet set;
    set.AddObject(new Probe(1), 4);
    set.AddObject(new Probe(2), 9);
    ASSERT_EQ(Live(), 2);
    set.AddObject(new Probe(3), 4);
    EXPECT_EQ(Log(), "[INFO] AddObject: Replacing object 'multiobjecttest::Probe'\n");
    EXPECT_EQ(Live(), 2) << "the replaced object was not deleted";
    EXPECT_EQ(set.GetNLabels(), 2u);
    EXPECT_EQ(Entries(set), (Entries_t{ { 4, 3 }, { 9, 2 } }));
  }


  TEST_F(MultiObjectTest, AddingByReferenceStoresACopy)
  {
    ProbeSet set;
    Probe mine(5);
    set.AddObject(mine, 1);
    mine.fValue = 6;
    EXPECT_EQ(set.GetObject(1).fValue, 5);
    EXPECT_NE(&set.GetObject(1), &mine);
    EXPECT_EQ(Live(), 2);
  }


  TEST_F(MultiObjectTest, GetObjectOfAMissingLabelLogsAndThrows)
  {
    ProbeSet set;
    set.AddObject(new Probe(1), 3);
    const std::string text = "No object 'multiobjecttest::Probe' with label 4 found";
    for (const bool constant : { false, true }) {
      Sink().str("");
      try {
        if (constant)
          static_cast<const ProbeSet&>(set).GetObject(4);
        else
          set.GetObject(4);
        ADD_FAILURE() << "nothing thrown, const " << constant;
      } catch (const NonExistentComponentException& e) {
        EXPECT_EQ(e.GetMessage(), text) << "const " << constant;
      }
      EXPECT_EQ(Log(), "[ERROR] GetObject: " + text + "\n") << "const " << constant;
    }
    EXPECT_EQ(Entries(set), (Entries_t{ { 3, 1 } }));
  }


  TEST_F(MultiObjectTest, MessagesNameTemplateElementsReadably)
  {
    BoxSet set;
    EXPECT_THROW(set.GetObject(-7), NonExistentComponentException);
    EXPECT_EQ(Log(), "[ERROR] GetObject: No object 'multiobjecttest::Box<int>' with label -7 found\n");
  }


  TEST_F(MultiObjectTest, LinesFromTheTemplateNameItsSourceFile)
  {
    ErrorLogger::GetInstance().SetVerbosity(utl::Verbosity::eFileInfo);
    BoxSet set;
    EXPECT_THROW(set.GetObject(1), NonExistentComponentException);
    EXPECT_EQ(Log().rfind("[ERROR] Utilities/STL/MultiObject_imp.h:", 0), 0u) << Log();
  }


  TEST_F(MultiObjectTest, RemovingDeletesAndAMissingLabelIsOnlyLogged)
  {
    ProbeSet set;
    set.AddObject(new Probe(1), 1);
    set.AddObject(new Probe(2), 2);
    set.RemoveObject(1);
    EXPECT_EQ(Live(), 1);
    EXPECT_EQ(Entries(set), (Entries_t{ { 2, 2 } }));
    EXPECT_EQ(Log(), "");

    EXPECT_NO_THROW(set.RemoveObject(4));
    EXPECT_EQ(Log(), "[ERROR] RemoveObject: Object 'multiobjecttest::Probe' with label 4 not found\n");
    EXPECT_EQ(Entries(set), (Entries_t{ { 2, 2 } }));
  }


  TEST_F(MultiObjectTest, ClearDeletesEverythingAndKeepsTheContainerUsable)
  {
    ProbeSet set;
    for (int label = 0; label < 5; ++label)
      set.AddObject(new Probe(label), label);
    set.Clear();
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(set.GetNLabels(), 0u);
    EXPECT_TRUE(set.Begin() == set.End());
    set.AddObject(new Probe(8), 8);
    EXPECT_EQ(Entries(set), (Entries_t{ { 8, 8 } }));
  }


  TEST_F(MultiObjectTest, DestructionDeletesEveryObject)
  {
    {
      ProbeSet set;
      set.AddObject(new Probe(1), 1);
      set.AddObject(Probe(2), 2);
      EXPECT_EQ(Live(), 2);
    }
    EXPECT_EQ(Live(), 0);
  }


  TEST_F(MultiObjectTest, CopiesAreDeep)
  {
    ProbeSet source;
    source.AddObject(new Probe(10), 1);
    source.AddObject(new Probe(20), 2);

    ProbeSet copy(source);
    EXPECT_TRUE(copy == source);
    EXPECT_EQ(Live(), 4);
    copy.GetObject(1).fValue = 11;
    EXPECT_EQ(source.GetObject(1).fValue, 10);
    EXPECT_TRUE(copy != source);

    ProbeSet assigned;
    assigned.AddObject(new Probe(99), 5);
    assigned = source;
    EXPECT_EQ(Entries(assigned), Entries(source));
    EXPECT_NE(&assigned.GetObject(2), &source.GetObject(2));
    EXPECT_EQ(Live(), 6) << "assignment has to delete the objects held before";

    ProbeSet& alias = assigned;
    assigned = alias;
    EXPECT_EQ(Entries(assigned), (Entries_t{ { 1, 10 }, { 2, 20 } }));
    EXPECT_EQ(Live(), 6);
  }


  TEST_F(MultiObjectTest, EqualityComparesLabelsAndObjects)
  {
    struct Case {
      const char* fName;
      Entries_t fLeft;
      Entries_t fRight;
      bool fEqual;
    };
    const Case cases[] = {
      { "both empty", {}, {}, true },
      { "same entries", { { 1, 10 }, { 2, 20 } }, { { 2, 20 }, { 1, 10 } }, true },
      { "same objects under other labels", { { 1, 10 }, { 2, 20 } }, { { 1, 10 }, { 3, 20 } }, false },
      { "one object differs", { { 1, 10 }, { 2, 20 } }, { { 1, 10 }, { 2, 21 } }, false },
      { "one entry more", { { 1, 10 } }, { { 1, 10 }, { 2, 20 } }, false },
      { "empty and not", {}, { { 0, 0 } }, false },
    };
    for (const auto& c : cases) {
      ProbeSet left;
      ProbeSet right;
      for (const auto& [label, value] : c.fLeft)
        left.AddObject(new Probe(value), label);
      for (const auto& [label, value] : c.fRight)
        right.AddObject(new Probe(value), label);
      EXPECT_EQ(left == right, c.fEqual) << c.fName;
      EXPECT_EQ(right == left, c.fEqual) << c.fName;
      EXPECT_EQ(left != right, !c.fEqual) << c.fName;
    }
  }

}
