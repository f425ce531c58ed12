/*
 * Builds the report's bytes as the tests run, joining finished pieces of XML instead of keeping a
 * tree. FSuites is a stack: a closed case adds its text to the suite on top, and a closed inner
 * suite adds its own to its parent. A single writer produces the tags into FTexte, and Prendre
 * empties that buffer after each piece. Terminer unwinds the stack, puts the root around what is
 * left and is the last call to make.
 */
#include "selftest/rapport/RapportNUnitEnCours.h"

#include "selftest/rapport/NUnitResults.h"

#include <QXmlStreamWriter>

#include <initializer_list>

namespace orv {

namespace {

// Holds pointers to the values without copying them, so they have to outlive the call to
// EcrireAttributs.
struct TAttribut
{
    QLatin1StringView Nom;
    // Null: the element has no such attribute.
    const QString* Valeur;
};

// The element's attributes in the report's order, whatever order they are given in.
void EcrireAttributs(QXmlStreamWriter& AEcrivain, const QString& ABalise, std::initializer_list<TAttribut> AValeurs)
{
    // OrdreAttributsNUnit decides both the order and what is written: a name it does not list for
    // this element is left out, so a new attribute has to be added there too.
    for (const QString& nom : OrdreAttributsNUnit(ABalise))
        for (const TAttribut& a : AValeurs)
            if (a.Valeur && nom == a.Nom)
                AEcrivain.writeAttribute(nom, TexteXMLNUnit(*a.Valeur));
}

// Returned by reference to a static, because TexteSuite stores its address in a TAttribut; a
// temporary would be gone too early.
const QString& ValeurVraie()
{
    static const QString v = QStringLiteral("True");
    return v;
}

const QString& ValeurFausse()
{
    static const QString f = QStringLiteral("False");
    return f;
}

} // namespace

// The flag is decided once, while the case has neither a reason nor a failure. A reason set after
// a failure leaves it false, and a second reason changes only the text.
void TCasNUnitEnCours::SetMessageRaison(QString ATexte)
{
    if (!MessageRaison && !MessageEchec && !PileEchec)
        RaisonAvantEchec = true;
    MessageRaison = std::move(ATexte);
}

TRapportNUnitEnCours::TRapportNUnitEnCours(QString ANom, QString ADate, QString AHeure)
    : FNom(std::move(ANom)), FDate(std::move(ADate)), FHeure(std::move(AHeure)),
      FEcrivain(std::make_unique<QXmlStreamWriter>(&FTexte))
{
    // Indentation would add whitespace that the pieces, written separately and joined later, could
    // not keep consistent.
    FEcrivain->setAutoFormatting(false);
}

TRapportNUnitEnCours::~TRapportNUnitEnCours() = default;

// To be called when the elements are balanced, or when the writer is meant to go on after spliced
// text: the writer remembers its open elements, not the text taken away.
QByteArray TRapportNUnitEnCours::Prendre()
{
    QByteArray octets = FTexte.toUtf8();
    FTexte.clear();
    return octets;
}

void TRapportNUnitEnCours::OuvrirSuite(const QString& ANom, const QString& ADescription)
{
    // A case left open by its events stays where it started, before the new suite.
    FermerCas();
    TSuite suite;
    suite.Nom = ANom;
    suite.Description = ADescription;
    FSuites.push_back(std::move(suite));
}

void TRapportNUnitEnCours::FermerSuite(const QString& ATemps)
{
    FermerCas();
    if (FSuites.empty())
        return;
    FSuites.back().Temps = ATemps;
    // The outermost suite keeps its time but stays on the stack, so that later suites still have a
    // parent.
    if (FSuites.size() == 1)
        return;
    // The text is made before the pop, which destroys the suite it is read from; only then is the
    // parent on top.
    const QByteArray texte = TexteSuite(FSuites.back());
    FSuites.pop_back();
    FSuites.back().Resultats += texte;
}

void TRapportNUnitEnCours::MarquerSuitesEnEchec()
{
    // Only open suites are still here. A finished suite is already text, so a later failure
    // elsewhere cannot change it.
    for (TSuite& s : FSuites)
        s.Succes = false;
}

void TRapportNUnitEnCours::OuvrirCas(const QString& ANom)
{
    FermerCas();
    if (FSuites.empty())
        return;
    TCasNUnitEnCours cas;
    cas.Nom = ANom;
    cas.Execute = ValeurVraie();
    FCas = std::move(cas);
}

void TRapportNUnitEnCours::FermerCas()
{
    // Calling this with no case open does nothing, which lets the other methods call it first
    // without checking.
    if (!FCas || FSuites.empty())
        return;
    const TCasNUnitEnCours& c = *FCas;
    QXmlStreamWriter& e = *FEcrivain;
    static const QString balise = QStringLiteral("test-case");
    e.writeStartElement(balise);
    EcrireAttributs(e, balise,
                    {{QLatin1StringView("name"), &c.Nom},
                     {QLatin1StringView("executed"), &c.Execute},
                     {QLatin1StringView("success"), c.Succes.isEmpty() ? nullptr : &c.Succes},
                     {QLatin1StringView("time"), c.Temps ? &*c.Temps : nullptr}});
    // The element exists as soon as one of its texts was set, even to an empty one; without
    // either, no "failure" is written.
    const auto echec = [&] {
        if (!c.MessageEchec && !c.PileEchec)
            return;
        e.writeStartElement(QLatin1StringView("failure"));
        if (c.MessageEchec)
            e.writeTextElement(QLatin1StringView("message"), TexteXMLNUnit(*c.MessageEchec));
        if (c.PileEchec)
            e.writeTextElement(QLatin1StringView("stack-trace"), TexteXMLNUnit(*c.PileEchec));
        e.writeEndElement();
    };
    const auto raison = [&] {
        if (!c.MessageRaison)
            return;
        e.writeStartElement(QLatin1StringView("reason"));
        e.writeTextElement(QLatin1StringView("message"), TexteXMLNUnit(*c.MessageRaison));
        e.writeEndElement();
    };
    if (c.RaisonAvantEchec) {
        raison();
        echec();
    } else {
        echec();
        raison();
    }
    e.writeEndElement();
    FSuites.back().Resultats += Prendre();
    // Last, because `c` refers to the case held in FCas.
    FCas.reset();
}

// Splices the children's finished text between tags made by the writer: the start tags are taken,
// the stored bytes added as they are, then the end tags. Those bytes are already escaped, so
// passing them through the writer would escape them twice.
QByteArray TRapportNUnitEnCours::TexteSuite(const TSuite& ASuite)
{
    QXmlStreamWriter& e = *FEcrivain;
    static const QString balise = QStringLiteral("test-suite");
    e.writeStartElement(balise);
    EcrireAttributs(e, balise,
                    {{QLatin1StringView("success"), ASuite.Succes ? &ValeurVraie() : &ValeurFausse()},
                     {QLatin1StringView("name"), &ASuite.Nom},
                     {QLatin1StringView("time"), ASuite.Temps ? &*ASuite.Temps : nullptr},
                     {QLatin1StringView("description"), ASuite.Description.isEmpty() ? nullptr : &ASuite.Description}});
    // A suite without items gets no "results". Its start tag is then still unfinished when taken,
    // and the end below completes it as "/>".
    const bool items = !ASuite.Resultats.isEmpty();
    if (items) {
        e.writeStartElement(QLatin1StringView("results"));
        // Closes the start tag, so that the items' text follows it.
        e.writeCharacters(QString());
    }
    QByteArray texte = Prendre();
    texte += ASuite.Resultats;
    if (items)
        e.writeEndElement();
    e.writeEndElement();
    texte += Prendre();
    return texte;
}

QByteArray TRapportNUnitEnCours::Terminer(uint32_t AEchecs, uint32_t ATotal)
{
    FermerCas();
    QByteArray suite;
    // From the innermost outwards: with A holding B, B's text goes into A, then A's text becomes
    // the root's only suite.
    while (!FSuites.empty()) {
        QByteArray texte = TexteSuite(FSuites.back());
        FSuites.pop_back();
        if (FSuites.empty())
            suite = std::move(texte);
        else
            FSuites.back().Resultats += texte;
    }
    QXmlStreamWriter& e = *FEcrivain;
    static const QString balise = QStringLiteral("test-results");
    e.writeStartElement(balise);
    // The numbers need named variables, since EcrireAttributs receives their addresses.
    const QString nonExecutes = QString::number(FNonExecutes);
    const QString echecs = QString::number(AEchecs);
    const QString total = QString::number(ATotal);
    EcrireAttributs(e, balise,
                    {{QLatin1StringView("name"), &FNom},
                     {QLatin1StringView("date"), &FDate},
                     {QLatin1StringView("time"), &FHeure},
                     {QLatin1StringView("not-run"), &nonExecutes},
                     {QLatin1StringView("failures"), &echecs},
                     {QLatin1StringView("total"), &total}});
    // Ends the root's start tag before the suite is added. Without a suite the tag stays
    // unfinished and closes as "/>".
    if (!suite.isEmpty())
        e.writeCharacters(QString());
    // Names no encoding, which XML readers take as UTF-8, the encoding Prendre produces.
    QByteArray octets("<?xml version=\"1.0\"?>");
    octets += Prendre();
    octets += suite;
    e.writeEndElement();
    octets += Prendre();
    return octets;
}

} // namespace orv
