// The Passwords dialog: changes the adult-content password.
#pragma once

// Runs the password-change window until the change succeeds or is cancelled.
void PasswordsDialog();
