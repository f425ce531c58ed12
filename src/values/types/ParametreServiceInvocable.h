#pragma once
// Descriptions of the parameters of a service method (or of the fields of an article record):
// a tree of TInfoParametreServiceInvocable, each with its name, dotted full name, place in the
// argument frame (or in its record), passing modes and a serialiser (ISerialisateurParametre)
// that moves one value between the frame, a container (TConteneurParametre) and a formatter.
// AppelService.h gives the order in which a call is marshalled.
//
// Values live in memory as the C++ objects they are (QString, IPtr<IInterface>, TObject*,
// plain bytes...); a serialiser therefore also constructs and destroys the values of its type
// in raw storage (ConstruireMemoire, DetruireMemoire): zero-filled bytes are not a valid
// QString or IPtr.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/FSComplet.h"
#include "core/objet/MetaClasse.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "platform/rtl/Possede.h"

#include <QHash>

#include <cstddef>
#include <memory>
#include <vector>

namespace orv {

enum class TypeModeParametre : uint8_t { mpEntrant, mpSortant, mpParReference };

// A set of modes in one byte: bit values 1, 2 and 4.
struct TypeModesParametre
{
    uint8_t Octet = 0;

    constexpr TypeModesParametre() = default;
    constexpr TypeModesParametre(std::initializer_list<TypeModeParametre> AModes)
    {
        for (TypeModeParametre m : AModes)
            Octet = uint8_t(Octet | (1u << uint8_t(m)));
    }
    constexpr bool Contient(TypeModeParametre AMode) const { return (Octet >> uint8_t(AMode)) & 1u; }
    friend constexpr bool operator==(TypeModesParametre A, TypeModesParametre B) { return A.Octet == B.Octet; }
};

class TInfoParametreServiceInvocable;
class TGestionnaireConteneurs;
struct ISerialisateurParametre;

// Traces the description of an invocation as named blocks (text formatter).
struct IFSTraceInfoInvocation : virtual IInterface
{
    ORV_INTERFACE("{D4A6F564-CD4E-408B-98B6-96CCB6025934}")
    virtual void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};

// A container holds one value of its serialiser's type in storage of its own.
class TConteneurParametre
{
public:
    TConteneurParametre(const QString& ANom, ISerialisateurParametre* ASerialisateur);
    virtual ~TConteneurParametre();
    TConteneurParametre(const TConteneurParametre&) = delete;
    TConteneurParametre& operator=(const TConteneurParametre&) = delete;

    template <class T>
    T& Valeur() { return *static_cast<T*>(FAdresseValeur); }

    QString FNom;
    void* FAdresseValeur = nullptr;

protected:
    IPtr<ISerialisateurParametre> FSerialisateur;
    std::unique_ptr<std::max_align_t[]> FStockage;
};

// Containers by description, one per description; frees its containers.
class TGestionnaireConteneurs
{
public:
    TGestionnaireConteneurs() = default;
    ~TGestionnaireConteneurs();
    TGestionnaireConteneurs(const TGestionnaireConteneurs&) = delete;
    TGestionnaireConteneurs& operator=(const TGestionnaireConteneurs&) = delete;

    TConteneurParametre* GetOrCreate(TInfoParametreServiceInvocable* AInfo);
    int32_t Nombre() const { return static_cast<int32_t>(FConteneurs.size()); }

private:
    QHash<TInfoParametreServiceInvocable*, TConteneurParametre*> FConteneurs;
    std::vector<Possede<TConteneurParametre>> FOrdre; // freed in reverse order of creation
};

// Descriptions by full name (not owning); a name registered twice raises EListError.
class TInfosParametresParNomComplet : public QHash<QString, TInfoParametreServiceInvocable*>
{
public:
    void EnregistrerParametre(TInfoParametreServiceInvocable* AInfo);
};

struct ISerialisateurParametre : virtual IInterface
{
    ORV_INTERFACE("{BAC53061-D6D5-4963-857D-48129418906F}")
    virtual TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const QString& ANom) = 0;
    virtual void Enregistrer(TInfosParametresParNomComplet& ADictionnaire) = 0;
    virtual void LierParametres(TInfosParametresParNomComplet& ADictionnaire) = 0;
    [[nodiscard]] virtual Possede<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire,
                                                                      const QString& ANom) = 0;
    virtual void ViderConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) = 0;
    virtual void LireAutresParametresSurPile(void* APile, int32_t ATaillePile, TConteneurParametre* AConteneur) = 0;
    virtual void EcrireAutresParametresSurPile(void* APile, int32_t ATaillePile, TConteneurParametre* AConteneur) = 0;
    virtual void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) = 0;
    virtual void ReinitialiserMemoire(void* AValeur, bool ALibererValeur) = 0;
    virtual void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) = 0;
    virtual void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) = 0;
    virtual int32_t TailleMemoire() = 0;
    // Construction and destruction of a value of the type in raw storage.
    virtual void ConstruireMemoire(void* AValeur) = 0;
    virtual void DetruireMemoire(void* AValeur) = 0;
};

class TInfoParametreServiceInvocable : public TObjetSerialisable, public virtual IFSTraceInfoInvocation
{
public:
    ORV_META_CLASSE_DECLAREE(TInfoParametreServiceInvocable, TObjetSerialisable)
    TInfoParametreServiceInvocable() = default;
    TInfoParametreServiceInvocable(const QString& ANom, const QString& ANomComplet, int32_t AOffset,
                                   TypeModesParametre AModes, ISerialisateurParametre* ASerialisateur);
    ORV_INTERFACES(TObjetSerialisable, IFSTraceInfoInvocation)

    TInfoParametreServiceInvocable* GetInfoSousParametreDeNomEx(const QString& ANom);
    [[nodiscard]] Possede<TConteneurParametre> CreerConteneurEx(TGestionnaireConteneurs& AGestionnaire);
    void LireAutresParametresSurPileEx(void* APile, int32_t ATaillePile, TConteneurParametre* AConteneur);
    void EcrireAutresParametresSurPileEx(void* APile, int32_t ATaillePile, TConteneurParametre* AConteneur);
    void ConteneurVersFormateurEx(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace);
    void FormateurVersConteneurEx(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace);
    int32_t TailleMemoireEx();
    // "Free" reaches the serialiser only when asked and the values of this parameter may be freed.
    void CopierMemoireEx(const void* ASource, void* ADestination, bool ALibererDestination);
    void ReinitialiserMemoireEx(void* AValeur, bool ALibererValeur);
    void ViderConteneurEx(TConteneurParametre* AConteneur, bool ALibererValeur);
    void Enregister(TInfosParametresParNomComplet& ADictionnaire);

    void* GetAdresseValeurSurPile(void* APile, int32_t ATaillePile) const;
    void SetAdresseValeurSurPile(void* APile, int32_t ATaillePile, void* AAdresse) const;
    bool RetourSurPlace() const;
    int32_t TailleSurPile();

    void SetSerialisateur(ISerialisateurParametre* ASerialisateur) { FSerialisateur = ASerialisateur; }
    ISerialisateurParametre* Serialisateur() const { return FSerialisateur.get(); }

    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    QString FNom;
    QString FNomComplet;
    int32_t FOffset = 0;
    TypeModesParametre FModes;
    bool FNePasLibererLaValeur = false;

private:
    ISerialisateurParametre* Ser() const;
    IPtr<ISerialisateurParametre> FSerialisateur;
};

class TListeInfoParametresServiceInvocable : public TObjetSerialisable, public virtual IFSTraceInfoInvocation
{
public:
    ORV_META_CLASSE_DECLAREE(TListeInfoParametresServiceInvocable, TObjetSerialisable)
    TListeInfoParametresServiceInvocable() = default;
    ~TListeInfoParametresServiceInvocable() override;
    ORV_INTERFACES(TObjetSerialisable, IFSTraceInfoInvocation)

    int32_t GetNombreParametres() const { return static_cast<int32_t>(FInfoParametres.size()); }
    // Shrinking frees the descriptions cut off; growing adds empty ones.
    void SetNombreParametres(int32_t ANombre);
    TInfoParametreServiceInvocable* Parametre(int32_t AIndice) const { return FInfoParametres.at(size_t(AIndice)).get(); }
    // Appends a description (owned) and answers it.
    TInfoParametreServiceInvocable* Ajouter(const QString& ANom, const QString& ANomComplet, int32_t AOffset,
                                            TypeModesParametre AModes, ISerialisateurParametre* ASerialisateur);
    // "A.B.C": the first part by name ignoring case, the rest asked of that description.
    TInfoParametreServiceInvocable* GetInfoParametreDeNom(const QString& ANom) const;
    void Enregister(TInfosParametresParNomComplet& ADictionnaire);

    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    std::vector<Possede<TInfoParametreServiceInvocable>> FInfoParametres;
};

// Registers every description of a method in a fresh dictionary, then lets every serialiser
// bind its related parameters by full name.
void EnregistrerEtLierParametres(TListeInfoParametresServiceInvocable& AListe);

// Writes a named block holding one string (traces of descriptions).
void EcrireBlocTexte(IFormatter* AFormatter, const QString& ABloc, const QString& ATexte);

} // namespace orv
