#pragma once
// The XML result file of NUnit 2.x, as build servers read it, bound over a QtXml document: one
// class per element, each a handle on its element (copied as a QDomElement is) exposing its
// attributes and child elements as typed values.
//
//   test-results  name total failures not-run date time     one test-suite
//   test-suite    name description success time asserts     categories, results
//   results                                                  test-suite and test-case items
//   test-case     name description success time executed asserts   categories, failure, reason
//   failure                                                  message, stack-trace (texts)
//   reason                                                   message (text)
//   categories / category name
//
// Reading a single child element that is not there creates it (appended after the element's
// other children); reading an attribute that is not there gives an empty text and creates
// nothing. Setting "success" to an empty text removes it; setting "executed" to "False" removes
// "success". Counts are unsigned 32-bit decimals; durations are seconds written with "." whatever
// the locale (TexteDureeNUnit); "date" and "time" are written in the program's French formats,
// the date alone when the time of day is zero, the time alone below one day.
//
// QtXml keeps an element's attributes in no order: EcrireDocumentNUnit writes the document with
// each element's attributes in the order the report creates them ("test-results": name, date,
// time, not-run, failures, total; "test-suite": success, name, time; "test-case": name,
// executed, success, time), an XML declaration without encoding (UTF-8) and no whitespace
// between elements.
//
// Threads: one document belongs to one thread.

#include "platform/rtl/DateTime.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

// The text of a duration of AMillisecondes, in seconds: 0, 0.015, 1.5.
QString TexteDureeNUnit(uint32_t AMillisecondes);
// The text of a "date" or "time" value, and back (false for a text that is neither).
QString TexteDateHeureNUnit(TDateTime AValeur);
bool LireDateHeureNUnit(const QString& ATexte, TDateTime& AValeur);

class TXMLNoeudNUnit
{
public:
    TXMLNoeudNUnit() = default;
    explicit TXMLNoeudNUnit(QDomElement AElement) : FElement(std::move(AElement)) {}

    const QDomElement& Element() const { return FElement; }
    bool EstNul() const { return FElement.isNull(); }

protected:
    QString Attribut(const char* ANom) const;
    void SetAttribut(const char* ANom, const QString& AValeur);
    // An empty text removes the attribute.
    void SetAttributNonVide(const char* ANom, const QString& AValeur);
    uint32_t AttributEntier(const char* ANom) const;
    // The single child element of that name, created when absent.
    QDomElement Enfant(const char* ANom) const;
    QString TexteEnfant(const char* ANom) const;
    void SetTexteEnfant(const char* ANom, const QString& ATexte);

    QDomElement FElement;
};

// The items of one name under an element: reading by position, adding at the end (after every
// child of the element), inserting before the item at a position.
template <class T>
class TXMLListeNUnit
{
public:
    TXMLListeNUnit(QDomElement AParent, const char* ANom) : FParent(std::move(AParent)), FNom(ANom) {}

    int32_t Count() const { return int32_t(Elements().size()); }
    T Items(int32_t AIndex) const { return T(Elements().value(AIndex)); }
    T Add() const { return T(FParent.appendChild(Nouveau()).toElement()); }
    T Insert(int32_t AIndex) const
    {
        const QList<QDomElement> elements = Elements();
        if (AIndex < 0 || AIndex >= elements.size())
            return Add();
        return T(FParent.insertBefore(Nouveau(), elements[AIndex]).toElement());
    }

private:
    QList<QDomElement> Elements() const
    {
        QList<QDomElement> elements;
        for (QDomElement e = FParent.firstChildElement(QLatin1String(FNom)); !e.isNull();
             e = e.nextSiblingElement(QLatin1String(FNom)))
            elements.append(e);
        return elements;
    }
    QDomElement Nouveau() const { return FParent.ownerDocument().createElement(QLatin1String(FNom)); }

    mutable QDomElement FParent;
    const char* FNom;
};

class TXMLCategoryType : public TXMLNoeudNUnit
{
public:
    using TXMLNoeudNUnit::TXMLNoeudNUnit;
    QString Name() const { return Attribut("name"); }
    void SetName(const QString& AValeur) { SetAttribut("name", AValeur); }
};

class TXMLCategoriesType : public TXMLNoeudNUnit
{
public:
    using TXMLNoeudNUnit::TXMLNoeudNUnit;
    TXMLListeNUnit<TXMLCategoryType> Category() const { return {FElement, "category"}; }
};

class TXMLReasonType : public TXMLNoeudNUnit
{
public:
    using TXMLNoeudNUnit::TXMLNoeudNUnit;
    QString Message() const { return TexteEnfant("message"); }
    void SetMessage(const QString& AValeur) { SetTexteEnfant("message", AValeur); }
};

class TXMLFailureType : public TXMLNoeudNUnit
{
public:
    using TXMLNoeudNUnit::TXMLNoeudNUnit;
    QString Message() const { return TexteEnfant("message"); }
    QString Stacktrace() const { return TexteEnfant("stack-trace"); }
    void SetMessage(const QString& AValeur) { SetTexteEnfant("message", AValeur); }
    void SetStacktrace(const QString& AValeur) { SetTexteEnfant("stack-trace", AValeur); }
};

class TXMLTestcaseType : public TXMLNoeudNUnit
{
public:
    using TXMLNoeudNUnit::TXMLNoeudNUnit;
    QString Name() const { return Attribut("name"); }
    QString Description() const { return Attribut("description"); }
    QString Success() const { return Attribut("success"); }
    QString Time() const { return Attribut("time"); }
    QString Executed() const { return Attribut("executed"); }
    QString Asserts() const { return Attribut("asserts"); }
    TXMLCategoriesType Categories() const { return TXMLCategoriesType(Enfant("categories")); }
    TXMLFailureType Failure() const { return TXMLFailureType(Enfant("failure")); }
    TXMLReasonType Reason() const { return TXMLReasonType(Enfant("reason")); }
    void SetName(const QString& AValeur) { SetAttribut("name", AValeur); }
    void SetDescription(const QString& AValeur) { SetAttribut("description", AValeur); }
    void SetSuccess(const QString& AValeur) { SetAttributNonVide("success", AValeur); }
    void SetTime(const QString& AValeur) { SetAttribut("time", AValeur); }
    void SetExecuted(const QString& AValeur);
    void SetAsserts(const QString& AValeur) { SetAttribut("asserts", AValeur); }
};

class TXMLTestsuiteType;
using TXMLTestsuiteTypeList = TXMLListeNUnit<TXMLTestsuiteType>;
using TXMLTestcaseTypeList = TXMLListeNUnit<TXMLTestcaseType>;

class TXMLResultsType : public TXMLNoeudNUnit
{
public:
    using TXMLNoeudNUnit::TXMLNoeudNUnit;
    TXMLTestsuiteTypeList Testsuite() const;
    TXMLTestcaseTypeList Testcase() const;
};

class TXMLTestsuiteType : public TXMLNoeudNUnit
{
public:
    using TXMLNoeudNUnit::TXMLNoeudNUnit;
    QString Name() const { return Attribut("name"); }
    QString Description() const { return Attribut("description"); }
    QString Success() const { return Attribut("success"); }
    QString Time() const { return Attribut("time"); }
    QString Asserts() const { return Attribut("asserts"); }
    TXMLCategoriesType Categories() const { return TXMLCategoriesType(Enfant("categories")); }
    TXMLResultsType Results() const { return TXMLResultsType(Enfant("results")); }
    void SetName(const QString& AValeur) { SetAttribut("name", AValeur); }
    void SetDescription(const QString& AValeur) { SetAttribut("description", AValeur); }
    void SetSuccess(const QString& AValeur) { SetAttributNonVide("success", AValeur); }
    void SetTime(const QString& AValeur) { SetAttribut("time", AValeur); }
    void SetAsserts(const QString& AValeur) { SetAttribut("asserts", AValeur); }
};

inline TXMLTestsuiteTypeList TXMLResultsType::Testsuite() const
{
    return {FElement, "test-suite"};
}

inline TXMLTestcaseTypeList TXMLResultsType::Testcase() const
{
    return {FElement, "test-case"};
}

class TXMLResultType : public TXMLNoeudNUnit
{
public:
    using TXMLNoeudNUnit::TXMLNoeudNUnit;
    QString Name() const { return Attribut("name"); }
    uint32_t Total() const { return AttributEntier("total"); }
    uint32_t Failures() const { return AttributEntier("failures"); }
    uint32_t NotRun() const { return AttributEntier("not-run"); }
    // 0 when absent or unreadable.
    TDateTime Date() const;
    TDateTime Time() const;
    TXMLTestsuiteType Testsuite() const { return TXMLTestsuiteType(Enfant("test-suite")); }
    void SetName(const QString& AValeur) { SetAttribut("name", AValeur); }
    void SetTotal(uint32_t AValeur) { SetAttribut("total", QString::number(AValeur)); }
    void SetFailures(uint32_t AValeur) { SetAttribut("failures", QString::number(AValeur)); }
    void SetNotRun(uint32_t AValeur) { SetAttribut("not-run", QString::number(AValeur)); }
    void SetDate(TDateTime AValeur) { SetAttribut("date", TexteDateHeureNUnit(AValeur)); }
    void SetTime(TDateTime AValeur) { SetAttribut("time", TexteDateHeureNUnit(AValeur)); }
};

// A new document whose root is "test-results", and the root of a document read.
TXMLResultType NouveauTestResults(QDomDocument& ADocument);
TXMLResultType GetTestResults(const QDomDocument& ADocument);

// The document's bytes, as above.
QByteArray EcrireDocumentNUnit(const QDomDocument& ADocument);

// What the writers share (this one and the report written as the tests run,
// RapportNUnitEnCours.h): an element's attributes in the order the report creates them, and a
// text with each character XML 1.0 refuses (most control characters, a lone surrogate) replaced
// by U+FFFD, since an exception's message may hold them and the report must stay readable.
const QStringList& OrdreAttributsNUnit(const QString& ABalise);
QString TexteXMLNUnit(const QString& ATexte);

} // namespace orv
