#pragma once
// Passes a control's enabling on to its descendants: every child is enabled or disabled, and
// children that pass the state on themselves (a title panel inside a form) are not descended
// into.

#include <QList>

#include <functional>

class QWidget;

namespace orv {

using TEvenementNotification = std::function<void(QWidget*)>;

class ITransmetteurActivable
{
public:
    virtual TEvenementNotification GetSurActivationB() const = 0;
    virtual void SetSurActivationB(TEvenementNotification AEvenement) = 0;
    virtual void MAJActivationDesDescandants(bool AActivation) = 0;

protected:
    ~ITransmetteurActivable() = default;
};

class TSXTransmetteurActivation
{
public:
    explicit TSXTransmetteurActivation(QWidget* AParent) : FParent(AParent) {}

    TEvenementNotification GetSurActivationB() const { return FSurActivation; }
    void SetSurActivationB(TEvenementNotification AEvenement) { FSurActivation = std::move(AEvenement); }
    // Enables or disables the descendants; on enabling, the event with the control as sender;
    // then the control is repainted.
    void MAJActivationDesDescandants(bool AActivation);

    static void TransmettreActivation(QWidget* AControle, bool AActivation, const QList<QWidget*>& AExclus = {});

private:
    TEvenementNotification FSurActivation;
    QWidget* FParent;
};

} // namespace orv
