/*
 * Holds the XML form of a course's diagnostics and their comparison with another container's. In
 * memory a kind is its position in the kinds table; in the document it is an element name, and the
 * helpers at the top translate between the two for course entries and resource entries alike.
 * LectureEcritureXML fills or writes the two lists that CompareInfo then checks against a
 * counterpart. What differs is recorded through the correspondence rather than returned.
 */
#include "selftest/basexml/ConteneurDiagnostic.h"

#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/GenresDiagnostics.h"

#include <QDomDocument>

#include <algorithm>

namespace orv {

namespace {

const QString KDiagnostic = QStringLiteral("Diagnostic");

// A position past the end of the kinds table is written as a default kind instead of being read
// out of bounds. The places go out as one text for the whole week, the days in order: "(0..4; 3)"
// is places 0 to 4 on day 0 and place 3 on day 1.
void EcrireEchecs(QDomElement& AParent, const TypeEchecsCours& AEchecs)
{
    const std::vector<TypeDiagnosticAbs>& table = TableGenresDiagnostics();
    for (const TypeEchecCours& e : AEchecs) {
        const TypeDiagnosticAbs genre = e.Diagnostic < table.size() ? table[e.Diagnostic] : TypeDiagnosticAbs{};
        QDomElement n = EcrireGenreDiagnostic(AParent, genre);
        n.setAttribute(QStringLiteral("places"), EnsemblesVersTexte(e.Places));
    }
}

// An element of a diagnostic kind as an entry (false for other names).
bool LireEchec(const QDomElement& AElement, TypeEchecCours& AEchec)
{
    TypeDiagnosticAbs genre;
    if (!LireGenreDiagnostic(AElement, genre))
        return false;
    // The caller reuses one entry for all the children of a resource, so it is reset before each
    // fill. An element of another name returns earlier and leaves the entry untouched.
    AEchec = TypeEchecCours{};
    AEchec.Diagnostic = PositionDiagnostic(genre);
    TexteVersEnsembles(AElement.attribute(QStringLiteral("places")), AEchec.Places);
    return true;
}

QString NomDiagnostic(uint32_t APosition)
{
    const std::vector<TypeDiagnosticAbs>& table = TableGenresDiagnostics();
    return NomGenreDiagnostic(APosition < table.size() ? table[APosition].Diag : TypeGenreDiagnosticAbs::Aucun);
}

} // namespace

bool TConteneurDiagnostic::IsGenreRessource(const QString& AGenre)
{
    static const QStringList genres{QStringLiteral("Professeur"), QStringLiteral("Salle"), QStringLiteral("GroupeSalle"),
                                    QStringLiteral("Classe"),     QStringLiteral("Groupe"), QStringLiteral("PartieDivision"),
                                    QStringLiteral("TD"),         QStringLiteral("Option")};
    return genres.contains(AGenre);
}

// AMode true writes, false reads; the result is 0 either way. Reading replaces both lists, and a
// course with no "Diagnostic" child ends with them empty, since the loop over a null element does
// not run.
uint32_t TConteneurDiagnostic::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    if (AMode) {
        QDomElement d = ANode.ownerDocument().createElement(KDiagnostic);
        ANode.appendChild(d);
        for (const TypeEchecsCoursRessource& r : FEchecRessource) {
            QDomElement n = ANode.ownerDocument().createElement(r.Genre);
            d.appendChild(n);
            // The attribute helper serves both directions and takes the value by reference, so the
            // const entry's number is copied first.
            uint32_t ref = r.Num;
            (void)LireEcrireAttributCardinal(true, QStringLiteral("ref"), n, false, 0, ref);
            EcrireEchecs(n, r.Diagnostics);
        }
        EcrireEchecs(d, FEchecCours);
        return 0;
    }
    FEchecCours.clear();
    FEchecRessource.clear();
    const QDomElement d = ANode.firstChildElement(KDiagnostic);
    for (QDomElement e = d.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        TypeEchecCours echec;
        // Course entries and resource entries are siblings told apart by name alone, so their
        // order does not matter. A name that is neither a diagnostic kind nor a resource kind is
        // skipped.
        if (LireEchec(e, echec)) {
            FEchecCours.push_back(std::move(echec));
            continue;
        }
        if (!IsGenreRessource(e.tagName()))
            continue;
        TypeEchecsCoursRessource r;
        r.Genre = e.tagName();
        // As written: the resource's abstract number.
        (void)LireEcrireAttributCardinal(false, QStringLiteral("ref"), e, false, 0, r.Num);
        for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
            if (LireEchec(f, echec))
                r.Diagnostics.push_back(echec);
        FEchecRessource.push_back(std::move(r));
    }
    return 0;
}

void TConteneurDiagnostic::Erreur(const QString& AMessage)
{
    FCorrespondant->AjouterErreur(QStringLiteral("Cours"), FNum, AMessage);
}

// Entries are paired by kind, not by rank, so two lists in different orders can still match. Lists
// of different lengths give one record and are not compared further.
bool TConteneurDiagnostic::ComparerEchecs(const TypeEchecsCours& APropres, const TypeEchecsCours& AAutres)
{
    if (APropres.size() != AAutres.size()) {
        Erreur(QStringLiteral("Diagnostic: nombre différents de diagnostic ressource"));
        return false;
    }
    bool r = true;
    for (const TypeEchecCours& e : APropres) {
        const auto autre = std::find_if(AAutres.begin(), AAutres.end(),
                                        [&](const TypeEchecCours& a) { return a.Diagnostic == e.Diagnostic; });
        if (autre == AAutres.end()) {
            Erreur(QStringLiteral("Diagnostic manquant: ") + NomDiagnostic(e.Diagnostic));
            r = false;
            continue;
        }
        // Only the days both entries have are compared. The first day that differs ends the check
        // with one record showing both whole weeks: "(0..4; 3)" against "(0..4; 2)" agrees on day
        // 0 and is recorded at day 1.
        const size_t jours = std::min(e.Places.size(), autre->Places.size());
        for (size_t j = 0; j < jours; ++j)
            if (e.Places[j] != autre->Places[j]) {
                Erreur(QStringLiteral("Diagnostic divergent: ") + NomDiagnostic(e.Diagnostic) + QLatin1Char(' ') +
                       EnsemblesVersTexte(e.Places) + QStringLiteral("<>") + EnsemblesVersTexte(autre->Places));
                r = false;
                break;
            }
    }
    return r;
}

// False means only that the counterpart is of another class; differences leave the result true and
// are found in the recorded errors.
bool TConteneurDiagnostic::CompareInfo(const TConteneur& AConteneur)
{
    const auto* autre = dynamic_cast<const TConteneurDiagnostic*>(&AConteneur);
    if (!autre)
        return false;
    if (!ComparerEchecs(FEchecCours, autre->FEchecCours))
        Erreur(QStringLiteral("Diagnostic cours erreur"));
    if (FEchecRessource.size() != autre->FEchecRessource.size())
        Erreur(QStringLiteral("Diagnostic : nombres différents"));
    for (const TypeEchecsCoursRessource& r : FEchecRessource) {
        const auto a = std::find_if(autre->FEchecRessource.begin(), autre->FEchecRessource.end(),
                                    [&](const TypeEchecsCoursRessource& x) {
                                        // The counterpart numbers its resources in its own
                                        // correspondence, so its number is translated to this
                                        // side's before the two are compared.
                                        return x.Genre == r.Genre && NumeroEquivalentComparaison(x.Genre, x.Num) == r.Num;
                                    });
        if (a == autre->FEchecRessource.end())
            Erreur(QStringLiteral("Diagnostic manquant"));
        else if (!ComparerEchecs(r.Diagnostics, a->Diagnostics))
            Erreur(QStringLiteral("Diagnostic divergent"));
    }
    return true;
}

} // namespace orv
