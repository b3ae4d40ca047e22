#pragma once

// QtTest's QTRY_* macros give up after five seconds. A state that a busy machine brings later
// (a Bible read under the sanitizers beside a full build took 5.5 s) is no fault: every test waits
// a minute for it instead, and still goes on the moment it holds. A wait that names its own time
// keeps it.
#include <QtTest/QtTest>

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, 60000)
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, 60000)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, 60000)
