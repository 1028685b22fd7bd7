/*
 * Checks how typed or pasted text becomes a value and which keystrokes an input box turns away.
 * Integer conversion runs from a table of texts and expected results, where text that is malformed
 * or out of range yields 0 instead of an error. The typed checks then cover conversion by type and
 * refusal of single keys, both without any widget.
 */
#include <QTest>

#include "classroom/InputRules.h"

class InputRulesTest : public QObject {
    Q_OBJECT

private slots:
    void toInt32OrZero_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("max") << "2147483647" << 2147483647;
        QTest::newRow("max + 1") << "2147483648" << 0;
        // 2147483648 does not fit an int, so the literal is long long; the cast gives the row the
        // int that its column was declared with.
        QTest::newRow("min") << "-2147483648" << int(-2147483648LL);
        QTest::newRow("min - 1") << "-2147483649" << 0;
        QTest::newRow("far out of range") << "99999999999999999999" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        // 5002 characters still make 42, so overflow must be judged by value, not by length.
        QTest::newRow("many leading zeros") << QString(5000, '0') + "42" << 42;
        QTest::newRow("minus zero") << "-0" << 0;
        QTest::newRow("negative") << "-12" << -12;
        QTest::newRow("lone minus") << "-" << 0;
        QTest::newRow("minus after digit") << "5-3" << 0;
        QTest::newRow("digit before minus") << "3-5" << 0;
        QTest::newRow("double minus") << "--5" << 0;
        QTest::newRow("empty") << "" << 0;
        // Only pasting brings these; they are not numbers here.
        QTest::newRow("plus") << "+5" << 0;
        QTest::newRow("leading blank") << " 5" << 0;
        QTest::newRow("trailing blank") << "5 " << 0;
        QTest::newRow("hexadecimal") << "$FF" << 0;
        QTest::newRow("0x") << "0x10" << 0;
        QTest::newRow("letters") << "12a" << 0;
    }
    void toInt32OrZero() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(swapdemo::toInt32OrZero(text.toStdString()), value);
    }
    // What a box of each type holds, and the keys each refuses.
    void typedBoxes() {
        using swapdemo::Type;
        using swapdemo::typedValue;
        using swapdemo::Value;
        // A comma works as the decimal separator, and -2.5 is exact in binary, so comparing for
        // equality is sound.
        QCOMPARE(typedValue(Type::Real, "-2,5"), Value(-2.5));
        QCOMPARE(typedValue(Type::Real, ".5"), Value(0.5));
        QCOMPARE(typedValue(Type::Real, "1e3"), Value(0.0));  // pasted: no number here
        QCOMPARE(typedValue(Type::Real, "-"), Value(0.0));
        QCOMPARE(typedValue(Type::Integer, "2,5"), Value(0));
        // Only the first character is kept, and it is a whole character although я takes two bytes
        // in UTF-8.
        QCOMPARE(typedValue(Type::Char, "яz"), Value::character(U'я'));
        QCOMPARE(typedValue(Type::Char, ""), Value::character(U' '));
        QCOMPARE(typedValue(Type::String, "мир да"), Value::text(U"мир да"));
        // `at` is the cursor's index in the text and `selected` the number of characters the key
        // would replace.
        const auto refuses = [](Type type, char16_t key, const char16_t* text, std::size_t at,
                                std::size_t selected = 0) {
            return swapdemo::refusesKey(type, key, text, at, selected);
        };
        QVERIFY(!refuses(Type::Real, u',', u"2", 1));
        // The text already has its comma, so a second separator is refused even in the other form.
        QVERIFY(refuses(Type::Real, u'.', u"2,5", 3));
        QVERIFY(refuses(Type::Real, u'e', u"2", 1));
        QVERIFY(refuses(Type::Real, u'-', u"2", 1));
        QVERIFY(!refuses(Type::Char, u'я', u"", 0));
        QVERIFY(refuses(Type::Char, u'z', u"я", 1));
        QVERIFY(!refuses(Type::Char, u'z', u"я", 0, 1));  // typed over the selection
        QVERIFY(refuses(Type::Char, u'\t', u"", 0));
        QVERIFY(!refuses(Type::String, u' ', u"мир", 3));
        // At 255 characters the text is full, and one more is refused. The temporary string
        // outlives the call, so its pointer stays valid.
        QVERIFY(refuses(Type::String, u'a', std::u16string(255, u'a').c_str(), 255));
        QVERIFY(!refuses(Type::String, 8, u"", 0));  // Backspace
    }
};

QTEST_APPLESS_MAIN(InputRulesTest)
#include "InputRulesTest.moc"
