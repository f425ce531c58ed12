/*
 * Carries a group's components between a base, the container and an XML element, leaving the
 * group's other data to the parent class when reading a base or handling XML. In the container a
 * component is an abstract number in FComposantes and a kind name at the same position in
 * FTypesComp, so the two lists must grow and empty together. Numbers are translated on the way in,
 * from a base or a document, and again on the way out to a base. Components have to be written to
 * the target base before the group, since they are attached by the numbers they received there.
 */
#include "selftest/basexml/ConteneurGroupeOV.h"

#include "business/services/ServicesRessources.h"
#include "domain/ressources/Ressource.h"
#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"

#include <QDomDocument>

namespace orv {

namespace {

// The kind name a component of that resource kind is recorded under.
QString GenreComposante(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return GenresBaseXML::Professeur();
    case TypeGenreRessource::Groupe: return GenresBaseXML::Groupe();
    case TypeGenreRessource::Classe: return GenresBaseXML::Classe();
    case TypeGenreRessource::TD: return GenresBaseXML::TD();
    case TypeGenreRessource::Option: return GenresBaseXML::Option();
    case TypeGenreRessource::Salle: return GenresBaseXML::Salle();
    }
    // Reached for a kind outside the cases above; the component then has an empty kind name.
    return {};
}

} // namespace

void TConteneurGroupeOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    TConteneurGroupeOptionTD::LectureBase(AIBase, ANumero);
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    if (!base.XiRessource()->Existe(ANumero))
        return;
    for (uint32_t c : base.RequetesRessources()->ListeComposantesDuGroupe(ANumero)) {
        orv::TypeRessource r;
        if (!base.XiRessource()->TryGet(c, r))
            continue;
        const QString genre = GenreComposante(r.Genre);
        // A result of 0 means no equivalent: the component is left out of both lists, which keeps
        // their positions aligned.
        if (const uint32_t n = NumeroEquivalentBase(genre, c, FNum)) {
            FComposantes.push_back(n);
            FTypesComp.push_back(genre);
        }
    }
}

uint32_t TConteneurGroupeOV::EcritureBase(uint32_t AIBase, uint32_t, const QString&)
{
    IPtr<IServiceGroupe> groupes = DonnerServiceGroupe(BaseOVDeRang(AIBase).ListeProxies());
    uint32_t n = 0;
    // The group is created first because attaching a component needs the number returned in n.
    groupes->Creer(FCode, FNom, FEffectif, n);
    for (size_t i = 0; i < FComposantes.size(); ++i)
        if (const uint32_t c = NumeroEcritDansBase(FTypesComp[i], FComposantes[i], FNum))
            groupes->AjouterComposante(c, n);
    // Keeps the new group's base number in the container as well as returning it.
    FRes = n;
    return n;
}

uint32_t TConteneurGroupeOV::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    const uint32_t id = TConteneurGroupeOptionTD::LectureEcritureXML(AMode, ANode);
    if (AMode) {
        QDomDocument doc = ANode.ownerDocument();
        for (size_t i = 0; i < FComposantes.size(); ++i) {
            QDomElement e = doc.createElement(FTypesComp[i]);
            // A local copy, as the attribute function works both ways and takes a variable it can
            // also fill. A "TD" of abstract number 5 becomes a child "TD" with "ref" 5.
            uint32_t ref = FComposantes[i];
            (void)LireEcrireAttributCardinal(true, QStringLiteral("ref"), e, true, 0, ref);
            ANode.appendChild(e);
        }
        return id;
    }
    // Reading replaces the components, so the lists are emptied before the children are gone
    // through.
    FComposantes.clear();
    FTypesComp.clear();
    for (QDomElement e = ANode.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString genre = e.tagName();
        if (genre != GenresBaseXML::Classe() && genre != GenresBaseXML::TD() && genre != GenresBaseXML::Groupe())
            continue;
        uint32_t ref = 0;
        (void)LireEcrireAttributCardinal(false, QStringLiteral("ref"), e, true, 0, ref);
        // "ref" is the document's number and is translated before being kept; a component whose
        // translation is 0 is dropped.
        if (const uint32_t n = NumeroEquivalentXML(genre, ref)) {
            FComposantes.push_back(n);
            FTypesComp.push_back(genre);
        }
    }
    return id;
}

QString TConteneurGroupeOV::NomNoeudXML()
{
    return GenresBaseXML::Groupe();
}

} // namespace orv
