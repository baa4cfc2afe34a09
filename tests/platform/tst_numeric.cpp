/*
 * Checks that RoundHalfEven and Trunc give an int for every double, including ones outside the int
 * range, infinity and NaN.
 */
#include "platform/numeric.h"

#include <QtTest>
#include <limits>

// The rounding words are total: values a damaged file can hold end at the range's ends.
class TestNumeric : public QObject
{
    Q_OBJECT

private slots:
    void roundingIsTotal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::addColumn<int>("truncated");
        constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
        // Exact halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Truncation drops
        // the fraction toward zero, so -2.7 truncates to -2 but rounds to -3.
        QTest::newRow("ties to even down") << 2.5 << 2 << 2;
        QTest::newRow("ties to even up") << 3.5 << 4 << 3;
        QTest::newRow("negative") << -2.7 << -3 << -2;
        // Values beyond the int range clamp to its largest or smallest value instead of
        // overflowing.
        QTest::newRow("far above") << 1e20 << most << most;
        QTest::newRow("far below") << -1e20 << least << least;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << most << most;
        // NaN has no side to clamp to, so both functions give 0.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0 << 0;
    }
    void roundingIsTotal()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QFETCH(int, truncated);
        QCOMPARE(RoundHalfEven(value), rounded);
        QCOMPARE(Trunc(value), truncated);
    }
};

QTEST_APPLESS_MAIN(TestNumeric)
#include "tst_numeric.moc"
