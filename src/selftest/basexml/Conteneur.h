#pragma once
// One resource of one kind in a correspondence between a base and its XML test base
// (`TConteneur`), the class reference that makes containers of a kind (`TConteneurClass`), the
// generator of one kind's containers (`TGenerateurConteneur`), and the exception of a container
// that cannot be written (`EConteneurBase`).
//
// A kind's container class derives from TConteneur and redefines, as static members, the class
// operations it needs (`EstRessourceCorrecte`, `PremierePasseXML`, `NomNoeudXML`);
// `ClasseConteneur<T>()` is its class reference:
//
//   class TConteneurSalle : public TConteneur { public: using TConteneur::TConteneur;
//       static QString NomNoeudXML() { return QStringLiteral("Salle"); } ... };
//   auto g = std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurSalle>());
//
// A primary container holds its secondary containers as children (owned); everything they
// reference lands in the primary's `Depend`.

#include "platform/rtl/Exception.h"
#include "values/conteneurs/EnsembleCardinal.h"

#include <QDomElement>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TConteneur;
class TCorrespondance;
class TInfoBaseXML;

// A kind and the abstract numbers of the resources of that kind a container references.
struct TypeElementRess
{
    QString Genre;
    EnsembleCardinal Liste;
};
using TListesRess = std::vector<TypeElementRess>;

// The class reference of a container class: its virtual constructor and class operations.
struct TClasseConteneur
{
    std::unique_ptr<TConteneur> (*Creer)(uint32_t ANumabs, TCorrespondance* ACorrespondant);
    bool (*EstRessourceCorrecte)(uint32_t AIBase, uint32_t ANumero, uint32_t APere);
    uint32_t (*PremierePasseXML)(const QDomElement& ANode);
    QString (*NomNoeudXML)();
};
using TConteneurClass = const TClasseConteneur*;
using TArrayConteneurClass = std::vector<TConteneurClass>;

// Raised by a container that cannot be written: its kind, its number and the other numbers of
// that kind involved, from which the failure XML is written.
class EConteneurBase : public Exception
{
public:
    EConteneurBase(const QString& AErr, const QString& AType, uint32_t ANum, const EnsembleCardinal& AEns)
        : Exception(AErr), FType(AType), FNum(ANum), FEns(AEns)
    {
    }
    static EConteneurBase CreerParRessource(const QString& AErr, const QString& AType, uint32_t ANum,
                                            const EnsembleCardinal& AEns)
    {
        return EConteneurBase(AErr, AType, ANum, AEns);
    }
    const char* NomClasse() const override { return "EConteneurBase"; }

    QString FType;
    uint32_t FNum = 0;
    EnsembleCardinal FEns;
};

class TConteneur
{
public:
    TConteneur(uint32_t ANumabs, TCorrespondance* ACorrespondant) : FNum(ANumabs), FCorrespondant(ACorrespondant) {}
    virtual ~TConteneur();
    TConteneur(const TConteneur&) = delete;
    TConteneur& operator=(const TConteneur&) = delete;

    // Reads the resource of base number ANumero.
    virtual void LectureBase(uint32_t AIBase, uint32_t ANumero);
    // Writes the resource; its base number, 0 when nothing was written.
    virtual uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix);
    // Called once every resource of its kind has been written.
    virtual void EcritureRelationsBase(uint32_t AIBase, const QString& APrefix);
    // AMode true writes the attributes on ANode, false reads them.
    virtual uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) = 0;
    // True when both containers are of the same class.
    virtual bool CompareInfo(const TConteneur& AConteneur);
    // A secondary container learns its primary's kind.
    virtual void SetGenre(const QString& AGenre);
    virtual void AjouterRess(const QString& AType, uint32_t ANumero);
    virtual void LireDepuisBase(uint32_t AIBase, uint32_t ANumero);
    virtual uint32_t EcrireDansBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix);
    // True: every reference to the resource read from the base gets a new container.
    virtual bool DoitCreerNouveau();
    virtual void SetParametre(const QString& AParam, const QString& AVal);
    // Children compared with AConteneur's of their class, then the container itself.
    virtual bool CompareInfoCont(const TConteneur& AConteneur);
    virtual uint32_t LireDansXML(QDomElement& ANode);
    virtual void EcrireDansXML(QDomElement& ANode);
    virtual void SupprimerRelationsBase(uint32_t AIBase);
    virtual void SupprimerBase(uint32_t AIBase);

    // Class operations (redefined by a kind's class as static members).
    static bool EstRessourceCorrecte(uint32_t AIBase, uint32_t ANumero, uint32_t APere);
    // The value of the node's "id" attribute.
    static uint32_t PremierePasseXML(const QDomElement& ANode);
    static QString NomNoeudXML();

    void AjouteConteneur(std::unique_ptr<TConteneur> AConteneur);
    void SetPere(TConteneur* APere) { FConteneurPere = APere; }
    void AjouterDependance(const QString& AType, uint32_t ANumero);

    // Forwarders to the correspondence; the two read lookups record the dependency.
    uint32_t NumeroEcritDansBase(const QString& AType, uint32_t ANumero, uint32_t APere);
    uint32_t NumeroEquivalentBase(const QString& AType, uint32_t ANumero, uint32_t APere);
    uint32_t NumeroEquivalentXML(const QString& AType, uint32_t ANumero);
    uint32_t NumeroEquivalentComparaison(const QString& AType, uint32_t ANumero);
    // Each member of a set read from XML translated to its abstract number; those that
    // translate to 0 are left out.
    EnsembleCardinal EnsembleEquivalentXML(const QString& AType, const EnsembleCardinal& AEnsemble);

    uint32_t Numero() const { return FNum; }
    TCorrespondance* Correspondant() const { return FCorrespondant; }
    const TListesRess& Depend() const { return FDepend; }
    TConteneur* ConteneurPere() const { return FConteneurPere; }
    const std::vector<std::unique_ptr<TConteneur>>& Enfants() const { return FConteneur; }
    TInfoBaseXML* InfoBase() const { return FInfoBase; }
    void SetInfoBase(TInfoBaseXML* AInfoBase);
    // The kind (the correspondence's type name) this container belongs to, set by its generator.
    const QString& TypeRessource() const { return FTypeRessource; }
    void SetTypeRessource(const QString& AType) { FTypeRessource = AType; }

protected:
    // One service call of the writing into a base: a refusal of the service (the base cannot
    // rebuild an article of the source exactly, such as a link between tutorial groups of two
    // classes, which needs the students a test base does not hold, or a change on a course of no
    // week) is recorded in the correspondence's error list under AType and the container's number,
    // "Erreur " + AEtape + " " + the exception's class + "-" + its message and those of the
    // results it carries, and the writing goes on. False when it was refused. A container that
    // cannot be written at all (EConteneurBase) still raises.
    bool EcrireOuNoterRefus(const QString& AType, const QString& AEtape, const std::function<void()>& AEcrire);

    uint32_t FNum;
    TCorrespondance* FCorrespondant;
    std::vector<std::unique_ptr<TConteneur>> FConteneur;
    TListesRess FDepend;
    TConteneur* FConteneurPere = nullptr;
    TInfoBaseXML* FInfoBase = nullptr;

private:
    QString FTypeRessource;
};

template <class T>
TConteneurClass ClasseConteneur()
{
    static const TClasseConteneur classe{
        [](uint32_t ANumabs, TCorrespondance* ACorrespondant) -> std::unique_ptr<TConteneur> {
            return std::make_unique<T>(ANumabs, ACorrespondant);
        },
        &T::EstRessourceCorrecte, &T::PremierePasseXML, &T::NomNoeudXML};
    return &classe;
}

// Makes the containers of one kind: a primary class, its secondary classes (each instance a
// child of the primary) and named parameters handed to every container made.
class TGenerateurConteneur
{
public:
    explicit TGenerateurConteneur(TConteneurClass APrimaire) : FConteneurPrimaire(APrimaire) {}

    void AjouteConteneur(TConteneurClass ASecondaire) { FConteneursSecondaires.push_back(ASecondaire); }
    void AjouterParametre(const QString& AParam, const QString& AVal)
    {
        FParametres << AParam;
        FValeur << AVal;
    }
    std::unique_ptr<TConteneur> GenererConteneur(uint32_t ANumabs, TCorrespondance* ACorrespondant) const;

    bool EstRessourceCorrecte(uint32_t AIBase, uint32_t ANumero, uint32_t APere) const
    {
        return FConteneurPrimaire->EstRessourceCorrecte(AIBase, ANumero, APere);
    }
    uint32_t PremierePasseXML(const QDomElement& ANode) const { return FConteneurPrimaire->PremierePasseXML(ANode); }
    QString NomNoeudXML() const { return FConteneurPrimaire->NomNoeudXML(); }

private:
    TConteneurClass FConteneurPrimaire;
    TArrayConteneurClass FConteneursSecondaires;
    QStringList FParametres;
    QStringList FValeur;
};
using TGenerateursConteneurs = std::vector<std::unique_ptr<TGenerateurConteneur>>;

} // namespace orv
