/*
 * Moves a course type between a base, its container and XML. Writing goes by name: it looks the
 * name up in the base and creates a type only when the lookup gives 0, so writing into a base that
 * already has the type adds no second one.
 */
#include "selftest/basexml/ConteneurTypologieOV.h"

#include "data/acces/ServicesOV.h"
#include "domain/matieres/TypologieCours.h"
#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

QString NomAucun()
{
    return QStringLiteral("Aucun");
}

} // namespace

void TConteneurTypologieOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    TypeTypologieCours t;
    if (!BaseOVDeRang(AIBase).XiTypologieCours()->TryGet(ANumero, t))
        return;
    FCouleur = int32_t(t.Couleur);
    FNom = t.Nom;
    // A negative duration would become a huge value in the unsigned field, so it is read as 0.
    FDuree = t.Duree > 0 ? uint32_t(t.Duree) : 0;
}

uint32_t TConteneurTypologieOV::EcritureBase(uint32_t AIBase, uint32_t, const QString&)
{
    // Tested before the base is touched: 0 stands for no type, and nothing is looked up or
    // created.
    if (FNom == NomAucun())
        return 0;
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    if (const uint32_t existante = base.XiTypologieCours()->NumeroArticleDeNom(FNom))
        return existante;
    uint32_t n = 0;
    DonnerServiceTypologieCours(base.ListeProxies())->Creer(FNom, n);
    return n;
}

uint32_t TConteneurTypologieOV::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    uint32_t id = FNum;
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("nom"), ANode, false, QStringLiteral("Classe %1").arg(id), FNom);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("duree"), ANode, false, 0, FDuree);
    // The colour has no default: always written, and required on reading.
    if (AMode)
        ANode.setAttribute(QStringLiteral("couleur"), QString::number(FCouleur));
    else
        FCouleur = TexteXMLVersEntier(ANode.attribute(QStringLiteral("couleur")));
    return id;
}

bool TConteneurTypologieOV::EstRessourceCorrecte(uint32_t AIBase, uint32_t ANumero, uint32_t)
{
    TXiTypologieCours* types = BaseOVDeRang(AIBase).XiTypologieCours();
    // Both tests must pass: the number differs from the base's own "Aucun" number and the table
    // does not count it as such.
    return ANumero != types->FNumeroTypologieAucun && !types->EstTypologieAucun(ANumero);
}

QString TConteneurTypologieOV::NomNoeudXML()
{
    return GenresBaseXML::Typologie();
}

} // namespace orv
