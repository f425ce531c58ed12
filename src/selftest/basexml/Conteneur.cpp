// Containers of the XML test bases and their generators.

#include "selftest/basexml/Conteneur.h"

#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/InfoBaseXML.h"
#include "selftest/basexml/Messages.h"

#include "core/serialisation/Resultat.h"

#include <typeinfo>

namespace orv {

// Clears only the two pointers this object does not own. The children in FConteneur are destroyed
// after this body, with the other members.
TConteneur::~TConteneur()
{
    FConteneurPere = nullptr;
    FCorrespondant = nullptr;
}

void TConteneur::LectureBase(uint32_t, uint32_t) {}

// The default of 0 means nothing was written, and EcrireDansBase then skips the children. A
// primary whose children must be written therefore has to redefine this and return a nonzero
// number.
uint32_t TConteneur::EcritureBase(uint32_t, uint32_t, const QString&)
{
    return 0;
}

void TConteneur::EcritureRelationsBase(uint32_t, const QString&) {}

// Compares the exact dynamic classes, so a container of a derived class does not match one of its
// base class.
bool TConteneur::CompareInfo(const TConteneur& AConteneur)
{
    return typeid(*this) == typeid(AConteneur);
}

void TConteneur::SetGenre(const QString&) {}

void TConteneur::AjouterRess(const QString&, uint32_t) {}

// The container reads first, then its children, all with the same base number: a secondary
// describes the same resource as its primary.
void TConteneur::LireDepuisBase(uint32_t AIBase, uint32_t ANumero)
{
    LectureBase(AIBase, ANumero);
    for (const auto& c : FConteneur)
        c->LireDepuisBase(AIBase, ANumero);
}

uint32_t TConteneur::EcrireDansBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix)
{
    const uint32_t r = EcritureBase(AIBase, AResult, APrefix);
    if (r == 0)
        return 0;
    // Children receive the number just obtained, not the caller's AResult: if the primary was
    // written as 12, each child gets 12. Their own results are dropped, so a child returning 0
    // does not change the answer.
    for (const auto& c : FConteneur)
        (void)c->EcrireDansBase(AIBase, r, APrefix);
    return r;
}

bool TConteneur::DoitCreerNouveau()
{
    return false;
}

void TConteneur::SetParametre(const QString&, const QString&) {}

bool TConteneur::CompareInfoCont(const TConteneur& AConteneur)
{
    // Finds the first child of ADans whose exact class is that of AQui, or null when there is
    // none.
    auto homologue = [](const TConteneur& AQui, const TConteneur& ADans) -> TConteneur* {
        for (const auto& c : ADans.FConteneur) {
            const TConteneur& enfant = *c;
            if (typeid(enfant) == typeid(AQui))
                return c.get();
        }
        return nullptr;
    };
    bool resultat = true;
    for (const auto& c : FConteneur) {
        TConteneur* autre = homologue(*c, AConteneur);
        // A child without a counterpart is skipped here. The loop goes on after a mismatch, so the
        // later children still get to record their differences.
        if (autre && !c->CompareInfo(*autre))
            resultat = false;
    }
    // A part of the compared transfer that this one lacks (a diagnostic that vanished in the new
    // base) is reported, not passed over.
    for (const auto& c : AConteneur.FConteneur)
        if (!homologue(*c, *this) && FCorrespondant)
            FCorrespondant->AjouterErreur(FTypeRessource, FNum, QString::fromUtf8(MessagesBaseXML::ObjetManquant));
    // After a mismatch among the children the container's own CompareInfo is not called, so it
    // records nothing of its own.
    if (!resultat)
        return false;
    return CompareInfo(AConteneur);
}

// Children read from the same element as their primary, so they share its attributes. Only the
// container's own number is returned; those of the children are ignored.
uint32_t TConteneur::LireDansXML(QDomElement& ANode)
{
    for (const auto& c : FConteneur)
        (void)c->LireDansXML(ANode);
    return LectureEcritureXML(false, ANode);
}

void TConteneur::EcrireDansXML(QDomElement& ANode)
{
    (void)LectureEcritureXML(true, ANode);
    for (const auto& c : FConteneur)
        c->EcrireDansXML(ANode);
}

// Calls SupprimerBase on the children only; the container's own deletion is a separate call.
void TConteneur::SupprimerRelationsBase(uint32_t AIBase)
{
    for (const auto& c : FConteneur)
        c->SupprimerBase(AIBase);
}

void TConteneur::SupprimerBase(uint32_t) {}

bool TConteneur::EstRessourceCorrecte(uint32_t, uint32_t, uint32_t)
{
    return true;
}

// Surrounding spaces are tolerated, so " 12 " gives 12. A missing attribute yields an empty text,
// which fails the conversion and raises EConvertError like any malformed number.
uint32_t TConteneur::PremierePasseXML(const QDomElement& ANode)
{
    const QString texte = ANode.attribute(QStringLiteral("id"));
    bool ok = false;
    const uint32_t id = texte.trimmed().toUInt(&ok);
    if (!ok)
        throw EConvertError(MessagesBaseXML::MsgEntierInvalide(texte));
    return id;
}

QString TConteneur::NomNoeudXML()
{
    return QStringLiteral("TypeBase");
}

void TConteneur::AjouteConteneur(std::unique_ptr<TConteneur> AConteneur)
{
    // The parent must be set before the move, which leaves AConteneur null. The base information
    // is not handed over here: SetInfoBase reaches only the children already attached when it is
    // called.
    AConteneur->SetPere(this);
    FConteneur.push_back(std::move(AConteneur));
}

// Climbs to the topmost container, so the whole tree shares one list with one entry per kind:
// adding 4 and then 6 of the same kind leaves a single entry {4, 6}. Number 0 stands for no
// resource and is ignored.
void TConteneur::AjouterDependance(const QString& AType, uint32_t ANumero)
{
    if (ANumero == 0)
        return;
    if (FConteneurPere) {
        FConteneurPere->AjouterDependance(AType, ANumero);
        return;
    }
    for (TypeElementRess& e : FDepend)
        if (e.Genre == AType) {
            e.Liste.Ajouter(ANumero);
            return;
        }
    FDepend.push_back({AType, EnsembleCardinal{ANumero}});
}

uint32_t TConteneur::NumeroEcritDansBase(const QString& AType, uint32_t ANumero, uint32_t APere)
{
    return FCorrespondant->NumeroEcritDansBaseRessource(AType, ANumero, APere);
}

// Records the translated number, not ANumero, and a lookup that gives 0 records nothing.
uint32_t TConteneur::NumeroEquivalentBase(const QString& AType, uint32_t ANumero, uint32_t APere)
{
    const uint32_t n = FCorrespondant->NumeroEquivalentBaseRessource(AType, ANumero, APere);
    AjouterDependance(AType, n);
    return n;
}

uint32_t TConteneur::NumeroEquivalentXML(const QString& AType, uint32_t ANumero)
{
    const uint32_t n = FCorrespondant->NumeroEquivalentXMLRessource(AType, ANumero);
    AjouterDependance(AType, n);
    return n;
}

// Each translation also records its dependency. If 3 translates to 8 and 5 to 0, the set {3, 5}
// gives {8} and only 8 is recorded.
EnsembleCardinal TConteneur::EnsembleEquivalentXML(const QString& AType, const EnsembleCardinal& AEnsemble)
{
    EnsembleCardinal r;
    for (uint32_t n : AEnsemble)
        if (const uint32_t abs = NumeroEquivalentXML(AType, n))
            (void)r.Ajouter(abs);
    return r;
}

// Unlike the two lookups above, a comparison adds no dependency.
uint32_t TConteneur::NumeroEquivalentComparaison(const QString& AType, uint32_t ANumero)
{
    return FCorrespondant->NumeroEquivalentComparaisonRessource(AType, ANumero);
}

void TConteneur::SetInfoBase(TInfoBaseXML* AInfoBase)
{
    FInfoBase = AInfoBase;
    for (const auto& c : FConteneur)
        c->SetInfoBase(AInfoBase);
}

std::unique_ptr<TConteneur> TGenerateurConteneur::GenererConteneur(uint32_t ANumabs, TCorrespondance* ACorrespondant) const
{
    const QString genre = FConteneurPrimaire->NomNoeudXML();
    std::unique_ptr<TConteneur> primaire = FConteneurPrimaire->Creer(ANumabs, ACorrespondant);
    primaire->SetTypeRessource(genre);
    // The two lists are filled in pairs by AjouterParametre, so one index serves both.
    for (qsizetype i = 0; i < FParametres.size(); ++i)
        primaire->SetParametre(FParametres[i], FValeur[i]);
    for (TConteneurClass classe : FConteneursSecondaires) {
        std::unique_ptr<TConteneur> secondaire = classe->Creer(ANumabs, ACorrespondant);
        secondaire->SetTypeRessource(genre);
        secondaire->SetGenre(genre);
        // The plain pointer is taken before ownership moves to the primary and stays valid because
        // the primary keeps the child. Parameters come after attachment, so a secondary already
        // has its parent when SetParametre runs.
        TConteneur* s = secondaire.get();
        primaire->AjouteConteneur(std::move(secondaire));
        for (qsizetype i = 0; i < FParametres.size(); ++i)
            s->SetParametre(FParametres[i], FValeur[i]);
    }
    return primaire;
}

namespace {

// The message of a result and of the results it carries, one after the other.
QString MessagesResultat(IResultat* AResultat)
{
    // Ends the recursion. Results are visited depth first: "A" carrying "B", which itself carries
    // "C", gives "A : B : C", and a carried result with an empty text adds no separator.
    if (!AResultat)
        return QString();
    QString texte = AResultat->GetStrMessage();
    for (const IPtr<IResultat>& f : AResultat->Fils())
        if (const QString sous = MessagesResultat(f.get()); !sous.isEmpty())
            texte += QStringLiteral(" : ") + sous;
    return texte;
}

} // namespace

bool TConteneur::EcrireOuNoterRefus(const QString& AType, const QString& AEtape, const std::function<void()>& AEcrire)
{
    try {
        AEcrire();
        return true;
    } catch (const EConteneurBase&) {
        // This handler must precede the one for Exception, its base class, which would otherwise
        // record the error and let the writing go on. The bare throw keeps the original object
        // with its kind and numbers.
        throw;
    } catch (EResultat& e) {
        // The exception may carry no result; its own message is used then.
        const IPtr<IResultat> resultat = e.GetResultat();
        FCorrespondant->AjouterErreur(AType, FNum,
                                      MessagesBaseXML::MsgErreurEcriture(AEtape, QString::fromLatin1(e.NomClasse()),
                                                                         resultat ? MessagesResultat(resultat.get())
                                                                                  : e.Message()));
    } catch (const Exception& e) {
        FCorrespondant->AjouterErreur(
            AType, FNum, MessagesBaseXML::MsgErreurEcriture(AEtape, QString::fromLatin1(e.NomClasse()), e.Message()));
    }
    return false;
}

} // namespace orv
