# point, airway and coordinate dialogs
