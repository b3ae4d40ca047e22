import QtQuick
import QtTest

// The TestCase of every UI test: tryCompare and tryVerify wait up to a minute for their state
// unless a test gives its own limit. The toolkit's 5 s is too short for a machine busy with
// other work; a state that comes at once still ends the wait at once.
TestCase {
    readonly property int defaultWaitMs: 60000

    // Failures name the test's line, as the toolkit's own functions do.
    TestUtil {
        id: callers
    }

    function tryVerify(expressionFunction, timeout, msg) {
        if (!(expressionFunction instanceof Function)) {
            qtest_results.fail("First argument must be a function", callers.callerFile(),
                               callers.callerLine())
            throw new Error("QtQuickTest::fail")
        }
        if (!timeout)
            timeout = defaultWaitMs
        if (msg === undefined)
            msg = "function returned false"
        if (!expressionFunction())
            wait(0)
        for (let i = 0; i < timeout && !expressionFunction(); i += 50)
            wait(50)
        if (!qtest_results.verify(expressionFunction(), msg, callers.callerFile(),
                                  callers.callerLine()))
            throw new Error("QtQuickTest::fail")
    }

    function tryCompare(obj, prop, ...args) {
        if ((typeof prop !== "string" && typeof prop !== "number") || args.length === 0) {
            qtest_results.fail("tryCompare needs a property name and a value",
                               callers.callerFile(), callers.callerLine())
            throw new Error("QtQuickTest::fail")
        }
        let [value, timeout, msg] = args
        if (!timeout)
            timeout = defaultWaitMs
        if (msg === undefined)
            msg = "property " + prop
        if (!qtest_compareInternal(obj[prop], value))
            wait(0)
        for (let i = 0; i < timeout && !qtest_compareInternal(obj[prop], value); i += 50)
            wait(50)
        const actual = obj[prop]
        if (!qtest_results.compare(qtest_compareInternal(actual, value), msg,
                                   qtest_results.stringify(actual), qtest_results.stringify(value),
                                   callers.callerFile(), callers.callerLine()))
            throw new Error("QtQuickTest::fail")
    }
}
